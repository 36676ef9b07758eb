/*
 * Runs an HTTP server on its own thread and plays the collector for upload tests. Each request is
 * checked for its signature, takes at most one queued fault, is recorded, and is then answered.
 * Handlers run on the server's threads while the test reads results, so the fault queue and both
 * result lists are shared under one mutex, and the getters hand out copies.
 */
#include "CollectorServer.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/crypto/Digest.h"

// Header names are compared without regard to case, as HTTP requires. The first match wins, and a
// missing header gives an empty string.
std::string CollectorServer::Received::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

std::string CollectorServer::Sign(const std::string& alias, const std::string& ts, const std::string& nonce,
                                  const std::string& key) {
    std::array<std::string, 3> parts{alias, ts, nonce};
    // Sorting makes the message independent of the argument order: "vandra", "42" and "n-1" are
    // signed as 42, n-1, vandra, joined by line breaks.
    std::sort(parts.begin(), parts.end());
    return engine::Digest::HmacSha256Hex(key, parts[0] + "\n" + parts[1] + "\n" + parts[2]);
}

CollectorServer::CollectorServer(std::string alias, std::string key)
    : alias_(std::move(alias)), key_(std::move(key)) {
    server_.Post("/v1/dc_api",
                 [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    // Binding before the thread starts makes the port known here. The wait below then holds the
    // constructor until the server runs, so a test can send at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CollectorServer::~CollectorServer() {
    // Stopping ends the listen call, which lets the join return; a thread still joinable at
    // destruction would end the program.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

// The value is the reply code for Status and milliseconds for Delay; Drop does not use it.
void CollectorServer::Inject(Fault fault, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.emplace_back(fault, value);
}

void CollectorServer::Handle(const httplib::Request& req, httplib::Response& res) {
    Received r;
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;
    r.signOk = req.get_header_value("X-Project-Alias") == alias_ &&
               req.get_header_value("X-Sign") ==
                   Sign(alias_, req.get_header_value("X-Timestamp"), req.get_header_value("X-Nonce"), key_);
    std::optional<std::pair<Fault, int>> fault;
    {
        // The lock covers just the queue, so a delayed request does not block others or the
        // getters while it sleeps.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!faults_.empty()) {
            fault = faults_.front();
            faults_.pop_front();
        }
    }
    int status = r.signOk ? 200 : 403;
    bool keep = r.signOk;
    if (fault && fault->first == Fault::Status) {
        status = fault->second;
        // A forced status below 400 still keeps a well-signed batch. It cannot make a badly signed
        // one count, even though the reply then says success.
        keep = keep && status < 400;
    }
    if (fault && fault->first == Fault::Delay) {
        // A reply held past the client's time-out: the batch counts as never taken in.
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->second));
        keep = false;
    }
    r.status = status;
    {
        // The request is recorded before the reply goes out, so a client that has its answer can
        // already find the record. Status -1 marks a request that got no complete reply.
        std::lock_guard<std::mutex> lock(mutex_);
        if (fault && fault->first == Fault::Drop) {
            r.status = -1;
            keep = false;
        }
        received_.push_back(r);
        // Parsing without exceptions turns a broken body into a discarded value, which eventIds
        // passes over.
        if (keep) batches_.push_back(engine::Json::parse(req.body, nullptr, false));
    }
    if (fault && fault->first == Fault::Drop) {
        // Headers go out, then the connection ends before the promised body.
        res.set_content_provider(100, "application/json",
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.status = status;
    res.set_content(status < 400 ? R"({"code":0})" : R"({"code":1})", "application/json");
}

std::vector<CollectorServer::Received> CollectorServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::vector<engine::Json> CollectorServer::batches() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return batches_;
}

std::vector<std::string> CollectorServer::eventIds() const {
    std::vector<std::string> ids;
    // Works on the copy from batches(), which takes the lock itself; locking here as well would
    // deadlock, as the mutex is not recursive.
    for (const auto& b : batches())
        if (b.is_object() && b.contains("data"))
            for (const auto& e : b["data"]["events"]) ids.push_back(e["event_id"].get<std::string>());
    return ids;
}
