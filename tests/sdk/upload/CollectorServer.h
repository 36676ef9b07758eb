#pragma once
#include <httplib.h>

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

// A stand-in analytics collector on 127.0.0.1 (port 0): "/v1/dc_api" recomputes X-Sign with its key,
// answers a bad one with 403, records every request and keeps the accepted batches. Faults queue up
// and apply to the next requests in order.
class CollectorServer {
  public:
    struct Received {
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        bool signOk = false;
        int status = 0;
        std::string Header(const std::string& name) const;
    };
    enum class Fault { Status, Drop, Delay };

    CollectorServer(std::string alias, std::string key);
    ~CollectorServer();
    CollectorServer(const CollectorServer&) = delete;
    CollectorServer& operator=(const CollectorServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    void Inject(Fault fault, int value = 0);
    std::vector<Received> received() const;
    std::vector<engine::Json> batches() const;  // accepted bodies, in arrival order
    std::vector<std::string> eventIds() const;  // the "event_id" of every accepted event, in order

    static std::string Sign(const std::string& alias, const std::string& ts, const std::string& nonce,
                            const std::string& key);

  private:
    void Handle(const httplib::Request& req, httplib::Response& res);

    std::string alias_;
    std::string key_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::deque<std::pair<Fault, int>> faults_;
    std::vector<Received> received_;
    std::vector<engine::Json> batches_;
};
