#pragma once
#include <memory>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

// HTTP through libcurl. Send hands the request to a small pool of worker threads; each finished request
// waits in HttpCompletions for the main thread. Only http and https addresses are followed, peers are
// verified as curl does by default, and at most a few redirects are taken.
class CurlHttpClient : public HttpClient {
public:
    static constexpr int kDefaultWorkers = 4;
    static constexpr long kMaxRedirects = 5;

    explicit CurlHttpClient(int workers = kDefaultWorkers);
    // Aborts transfers in flight and joins the workers; callbacks of unfinished requests never run.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResponse Perform(const HttpRequest& request) override;
    void Send(HttpRequest request, Callback done) override;

    struct Shared;

private:
    void StartWorkers();

    std::shared_ptr<Shared> shared_;
    int workerCount_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
