#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace sdktest {

// A stand-in of the maker's game server on 127.0.0.1 (a free port): login, archive, leaderboards,
// province, profile, video reports, the invitation list, the configuration host's GET and the analytics
// collector ("v1/dc_api"). It keeps archives, boards, tokens and analytics batches in memory, records
// every request, and injects faults per route.
//
// The collector recomputes X-Sign from X-Project-Alias, X-Timestamp and X-Nonce with the key it was given
// (SetAnalyticsKey; without one every batch is refused) and answers a wrong alias or signature with 403.
// It keeps the body of each batch it answers with 200. A faulted batch is not kept, except a held one,
// which gets the normal answer once let go: a delayed one is answered 503 after its delay, as a reply the
// client may have given up on.
class FakeGameServer {
  public:
    static constexpr const char* kAnalyticsRoute = "v1/dc_api";

    struct Request {
        std::string method;
        std::string path;  // without the leading "/"
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        uint64_t serial = 0;        // arrival order, from 1
        int status = 0;             // of the reply; 0 while none went, -1 when the connection was dropped
        engine::Json json() const;  // the body parsed (ordered), null when it is no JSON
        std::optional<std::string> header(const std::string& name) const;
    };
    enum class Fault {
        None,
        Delay,
        Hold,
        Status500,
        Malformed,
        NoCode,
        NoData,
        Expired,
        WrongType,
        Drop,
        Status
    };
    struct FaultRule {
        Fault kind = Fault::None;
        int delayMs = 0;
        int times = -1;    // how many requests it applies to; -1 for all
        int status = 500;  // the reply's status for Fault::Status
    };

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const;
    std::string url() const;  // "http://127.0.0.1:<port>"

    // The route's faults become this one rule.
    void SetFault(const std::string& route, FaultRule fault);
    // Queues a rule that takes over once the route's earlier rules are used up.
    void AddFault(const std::string& route, FaultRule fault);
    void ClearFaults();
    // Lets every held reply go.
    void ReleaseHeld();
    size_t heldCount() const;

    std::vector<Request> requests() const;
    std::vector<Request> requestsTo(const std::string& route) const;
    void ClearRequests();

    // Replies carry this "timestamp" (seconds) when set.
    void SetTimestamp(std::optional<int64_t> seconds);
    void SetVersion(const std::string& version);
    void SetArchive(const std::string& userId, const engine::Json& sections);
    engine::Json archive(const std::string& userId) const;
    // The user id a login code (or device id) gets.
    std::string UserFor(const std::string& code) const;
    // Registers the user a login code signs in as.
    void AddUser(const std::string& code, const std::string& userId);
    void SetBoard(const std::string& type, const std::string& period, const engine::Json& rows);
    engine::Json board(const std::string& type, const std::string& period) const;
    // The configuration host's text for a GET of "gm_conf/...", with its entity tag.
    void SetConfig(const std::string& text, const std::string& etag);
    // A fixed reply body for a route (after faults), e.g. a board with a bad "num".
    void SetRawReply(const std::string& route, const std::string& body);
    // The alias and key the collector checks signatures with.
    void SetAnalyticsKey(const std::string& alias, const std::string& key);
    // Bodies of the batches the collector took in, in arrival order, and the event records they hold.
    std::vector<engine::Json> analyticsBatches() const;
    std::vector<engine::Json> analyticsEvents() const;
    std::vector<std::string> analyticsEventIds() const;
    // The collector's signature: HMAC-SHA256 (lower hex) over the three parts in code-unit order, joined
    // by line feeds.
    static std::string AnalyticsSign(const std::string& alias, const std::string& timestamp,
                                     const std::string& nonce, const std::string& key);

    // Writes the in-memory state to a file / reads it back (for the program across game runs).
    void Save(const std::string& file) const;
    void Load(const std::string& file);

    struct State;

  private:
    std::shared_ptr<State> state_;
};

const char* ToString(FakeGameServer::Fault f);
std::optional<FakeGameServer::Fault> ParseFault(const std::string& text);

}  // namespace sdktest
