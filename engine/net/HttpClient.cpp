/*
 * Turns a plain GET into a Send whose answer is checked for a 2xx status, and keeps the one client
 * the process shares behind a mutex. That client is built by the first Shared() call that finds
 * none, so after Set(nullptr) the next call builds a new CurlHttpClient.
 */
#include "engine/net/HttpClient.h"

#include <mutex>

#include "engine/net/CurlHttpClient.h"

namespace engine {
namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<HttpClient> client;
};

Current& C() {
    static Current c;
    return c;
}

}  // namespace

void HttpClient::Download(const std::string& url, Callback done, double timeoutSeconds) {
    HttpRequest req;
    req.method = HttpMethod::Get;
    req.url = url;
    req.timeoutSeconds = timeoutSeconds;
    Send(std::move(req), [done = std::move(done)](const HttpResponse& r) {
        if (!done) return;
        // A transport failure already carries an error and passes through as it is. A 404 arrives
        // with error empty and leaves as "HTTP status 404", its body and headers kept in the copy.
        if (r.error.empty() && (r.status < 200 || r.status > 299)) {
            HttpResponse failed = r;
            failed.error = "HTTP status " + std::to_string(r.status);
            done(failed);
            return;
        }
        done(r);
    });
}

std::shared_ptr<HttpClient> HttpClient::Shared() {
    std::lock_guard lock(C().mutex);
    if (!C().client) C().client = std::make_shared<CurlHttpClient>();
    return C().client;
}

HttpClient& HttpClient::Get() { return *Shared(); }

void HttpClient::Set(std::shared_ptr<HttpClient> client) {
    std::shared_ptr<HttpClient> old;
    {
        std::lock_guard lock(C().mutex);
        old = std::move(C().client);
        C().client = std::move(client);
    }
    // The old client (and its workers) goes here, outside the lock.
}

}  // namespace engine
