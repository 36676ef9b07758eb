/*
 * Answers HTTP requests from scripted maps instead of the network. Perform and Send share Answer,
 * which records the request and picks a reply under one mutex; Send delivers it through
 * HttpCompletions, as the real client does.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/net/HttpCompletions.h"

namespace engine {

void FakeHttpClient::Respond(const std::string& url, HttpResponse response) {
    std::lock_guard lock(mutex_);
    standing_[url] = std::move(response);
}

void FakeHttpClient::RespondOnce(const std::string& url, HttpResponse response) {
    std::lock_guard lock(mutex_);
    once_[url].push_back(std::move(response));
}

HttpResponse FakeHttpClient::Answer(const HttpRequest& request) {
    std::lock_guard lock(mutex_);
    // Recorded first, so requests without a scripted answer are counted too.
    requests_.push_back(request);
    // A used-up queue stays in the map, hence the empty test. With A queued once and B standing,
    // three requests get A, B, B.
    if (auto it = once_.find(request.url); it != once_.end() && !it->second.empty()) {
        HttpResponse r = std::move(it->second.front());
        it->second.pop_front();
        return r;
    }
    if (auto it = standing_.find(request.url); it != standing_.end()) return it->second;
    // An unscripted URL gives an error response that names the method and URL.
    HttpResponse r;
    r.error = std::string("no answer scripted for ") + ToString(request.method) + " " + request.url;
    return r;
}

HttpResponse FakeHttpClient::Perform(const HttpRequest& request) { return Answer(request); }

void FakeHttpClient::Send(HttpRequest request, Callback done) {
    auto ticket = HttpCompletions::Begin();
    HttpResponse r = Answer(request);
    HttpCompletions::Complete(ticket, [done = std::move(done), r = std::move(r)] {
        if (done) done(r);
    });
}

std::vector<HttpRequest> FakeHttpClient::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t FakeHttpClient::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Forgets the recorded requests along with the scripted answers.
void FakeHttpClient::Clear() {
    std::lock_guard lock(mutex_);
    standing_.clear();
    once_.clear();
    requests_.clear();
}

}  // namespace engine
