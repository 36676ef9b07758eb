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
// province, profile, video reports, the invitation list, and the configuration host's GET. It keeps
// archives, boards and tokens in memory, records every request, and injects faults per route.
class FakeGameServer {
  public:
    struct Request {
        std::string method;
        std::string path;  // without the leading "/"
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        engine::Json json() const;  // the body parsed (ordered), null when it is no JSON
        std::optional<std::string> header(const std::string& name) const;
    };
    enum class Fault { None, Delay, Hold, Status500, Malformed, NoCode, NoData, Expired, WrongType, Drop };
    struct FaultRule {
        Fault kind = Fault::None;
        int delayMs = 0;
        int times = -1;  // how many requests it applies to; -1 for all
    };

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const;
    std::string url() const;  // "http://127.0.0.1:<port>"

    void SetFault(const std::string& route, FaultRule fault);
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
