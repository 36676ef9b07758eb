/*
 * Runs HTTP requests through libcurl, either on the caller's thread with Perform or on a lazily
 * started worker pool with Send. Both end in RunCurl, which sets up one transfer, lets the static
 * callbacks fill a Transfer, and returns either a status or an error text. Send and the workers
 * meet in Shared, a mutex-guarded job queue with a stop flag. The flag also reaches the progress
 * callback, which is how the destructor cuts running transfers short before it joins the threads.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/HttpCompletions.h"

namespace engine {

struct CurlHttpClient::Shared {
    struct Job {
        HttpRequest request;
        Callback done;
        // Taken in Send and handed back by the worker together with the result.
        HttpCompletions::Ticket ticket;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    // Atomic because running transfers and workers read it without the mutex.
    std::atomic<bool> stopping{false};
};

namespace {

// Initialises curl once per process, however many clients or threads ask. A failure is logged and
// not retried.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) Log::Error(std::string("curl_global_init failed: ") + curl_easy_strerror(rc));
    });
}

// What the curl callbacks share during one transfer; it lives on RunCurl's stack, which outlasts
// the perform call.
struct Transfer {
    HttpResponse response;
    const std::atomic<bool>* stopping = nullptr;
    size_t maxBody = 0;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Checked before appending, so the stored body never passes the limit: with a limit of 100 and
    // 90 bytes held, a chunk of 20 is refused whole. A limit of 0 means none.
    if (t->maxBody > 0 && t->response.body.size() + size * count > t->maxBody) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->response.body.append(data, size * count);
    return size * count;
}

std::string Trim(std::string s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Curl passes one header line per call without a terminating zero, so the length has to be
    // given.
    std::string line(data, size * count);
    // A new status line starts a new response (redirects, "100 Continue"): only the last one's headers count.
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos && colon > 0) {
        t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->stopping && t->stopping->load() ? 1 : 0;  // non-zero aborts the transfer
}

// Names are compared without regard to case, as HTTP header names are.
bool HasHeader(const HttpRequest& r, const char* name) {
    for (const auto& [key, value] : r.headers)
        if (::strcasecmp(key.c_str(), name) == 0) return true;
    return false;
}

// Blocks until the transfer ends. Failures come back in the response's error field.
HttpResponse RunCurl(const HttpRequest& request, const std::atomic<bool>* stopping) {
    GlobalInit();
    Transfer t;
    t.stopping = stopping;
    t.maxBody = request.maxBodyBytes;
    if (request.url.empty()) {
        t.response.error = "empty URL";
        return t.response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        t.response.error = "cannot start a curl transfer";
        return t.response;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    // Curl takes "Name:" with nothing after it as an order to drop that header; "Name;" is its
    // form for sending one with an empty value.
    for (const auto& [key, value] : request.headers)
        headers = curl_slist_append(headers, (key + (value.empty() ? ";" : ": " + value)).c_str());
    // Bodies go out at once; the server is not asked to approve them first.
    if (!HasHeader(request, "Expect")) headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required with threads
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CurlHttpClient::kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Rounding up keeps a tiny limit alive: 0.0004 s is 0.4 ms and becomes 1, while truncation
    // would give 0, which curl reads as no limit.
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0)));
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Curl keeps only the pointer, so the request must stay unchanged until the transfer ends.
        // The explicit size lets a body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // Progress reports are off by default; without this OnProgress would not run and a transfer
    // could not be aborted.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    CURLcode rc = curl_easy_perform(curl);
    // Success means a reply arrived, whatever its status: a 404 lands here with an empty error.
    if (rc == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        t.response.status = status;
    } else {
        const bool tooLarge = t.tooLarge;
        // Drops headers and body received so far, so a failed transfer cannot pass for a short
        // reply.
        t.response = HttpResponse{};
        t.response.error =
            tooLarge ? "reply body too large (over " + std::to_string(request.maxBodyBytes) + " bytes)"
                     : (errbuf[0] ? errbuf : curl_easy_strerror(rc));
    }
    // Curl does not copy the list, so it is freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return t.response;
}

}  // namespace

// A count below 1 becomes 1, since with no worker a queued job would never run. Threads start with
// the first Send.
CurlHttpClient::CurlHttpClient(int workers)
    : shared_(std::make_shared<Shared>()), workerCount_(workers < 1 ? 1 : workers) {
    GlobalInit();
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(shared_->mutex);
        // Set under the mutex: otherwise a worker could test the flag, miss the notification and
        // then sleep for good, hanging the join.
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    shared_->wake.notify_all();
    for (auto& w : workers_) w.join();
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request) {
    return RunCurl(request, &shared_->stopping);
}

void CurlHttpClient::StartWorkers() {
    for (int i = 0; i < workerCount_; ++i) {
        // Each worker holds its own reference to the shared state and does not touch the client
        // object.
        workers_.emplace_back([s = shared_] {
            for (;;) {
                Shared::Job job;
                {
                    std::unique_lock lock(s->mutex);
                    s->wake.wait(lock, [&] { return s->stopping || !s->jobs.empty(); });
                    if (s->stopping) return;
                    job = std::move(s->jobs.front());
                    s->jobs.pop_front();
                }
                // Runs without the lock, so other workers can take jobs and Send does not wait for
                // the network.
                HttpResponse r = RunCurl(job.request, &s->stopping);
                // A transfer that ended during shutdown, aborted or not, is dropped without
                // reaching its callback.
                if (s->stopping) return;
                HttpCompletions::Complete(job.ticket, [done = std::move(job.done), r = std::move(r)] {
                    if (done) done(r);
                });
            }
        });
    }
}

void CurlHttpClient::Send(HttpRequest request, Callback done) {
    // The ticket is drawn before the job is queued, so it follows the order of sending and not the
    // order in which workers finish.
    auto ticket = HttpCompletions::Begin();
    if (workers_.empty()) StartWorkers();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back(Shared::Job{std::move(request), std::move(done), ticket});
    }
    shared_->wake.notify_one();
}

}  // namespace engine
