#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

// HTTP behind an interface, so tests script the answers.
class HttpClient {
public:
    using Request = HttpRequest;
    using Response = HttpResponse;
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr double kDownloadTimeoutSeconds = 30.0;

    virtual ~HttpClient() = default;

    // Blocks until the answer is in (tools, and worker threads).
    virtual HttpResponse Perform(const HttpRequest& request) = 0;
    // Main thread. The callback runs on the main thread, in the Routines phase of a later frame, never
    // inside this call; an engine reset drops it.
    virtual void Send(HttpRequest request, Callback done) = 0;

    // GET of raw bytes (pictures). Any status other than 2xx is turned into an error.
    void Download(const std::string& url, Callback done, double timeoutSeconds = kDownloadTimeoutSeconds);

    // The process-wide client; a libcurl one until the host or a test installs another.
    static HttpClient& Get();
    static std::shared_ptr<HttpClient> Shared();
    static void Set(std::shared_ptr<HttpClient> client);
};

}  // namespace engine
