#pragma once
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

// A client for tests: answers are scripted by URL and every request is recorded. Send completes on the
// next frame, in the order of sending.
class FakeHttpClient : public HttpClient {
public:
    // The standing answer for a URL.
    void Respond(const std::string& url, HttpResponse response);
    // An answer used once, before any standing one; several queue up in order.
    void RespondOnce(const std::string& url, HttpResponse response);

    HttpResponse Perform(const HttpRequest& request) override;
    void Send(HttpRequest request, Callback done) override;

    std::vector<HttpRequest> requests() const;
    size_t requestCount() const;
    void Clear();

private:
    HttpResponse Answer(const HttpRequest& request);

    mutable std::mutex mutex_;
    std::map<std::string, HttpResponse> standing_;
    std::map<std::string, std::deque<HttpResponse>> once_;
    std::vector<HttpRequest> requests_;
};

}  // namespace engine
