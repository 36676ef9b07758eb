/*
 * Plays the game's backend and its analytics collector over HTTP on a loopback port, so that tests
 * see real network traffic. The handler records each request, takes the next fault for its route,
 * and then answers with the fault, a raw reply, the collector, the configuration or Route, in that
 * order. Server threads and the test thread share one State behind a single mutex. The constructor
 * returns once the server is running, and the destructor lets held requests go before it stops the
 * server.
 */
#include "FakeGameServer.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/crypto/Digest.h"

namespace sdktest {

// The server, its thread and the port are set up by the constructor; the fields after the mutex
// are read and written under it.
struct FakeGameServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    // Raised by each ReleaseHeld. A held request waits for a number other than the one it saw on
    // arrival.
    uint64_t releaseGeneration = 0;
    size_t held = 0;
    std::vector<Request> requests;
    // Keeps counting when the request list is cleared, so a late reply to a cleared request can't
    // set the status of a newer one.
    uint64_t serial = 0;
    std::map<std::string, std::vector<FaultRule>> faults;
    // Fixed reply texts by route, sent in place of the normal answer.
    std::map<std::string, std::string> raw;
    std::optional<int64_t> timestamp;
    std::string version = "1.0.0";
    std::string configText = "{}";
    std::string configEtag;
    // Persistent state.
    engine::Json archives = engine::Json::object();  // user id -> sections
    engine::Json users = engine::Json::object();     // login code -> {"user_id", "logins"}
    // Old tokens are never removed, so a second login leaves the first token valid. They are not
    // written by Save either, and a server started from a file answers earlier tokens with 4006.
    engine::Json tokens = engine::Json::object();    // token -> user id
    engine::Json boards = engine::Json::object();    // "type|period" -> [rows]
    engine::Json analytics = engine::Json::array();  // accepted batch bodies
    int nextToken = 1;
    std::string analyticsAlias;
    // While this is empty the collector refuses each batch with 403.
    std::string analyticsKey;

    // Wraps a successful answer. Error answers are built directly in Route and so never carry the
    // timestamp.
    engine::Json Envelope(engine::Json data) const {
        engine::Json r{{"code", 1}, {"msg", "ok"}, {"data", std::move(data)}};
        if (timestamp) r["timestamp"] = *timestamp;
        return r;
    }
    // The whole header value is the token, with no scheme in front. A missing or unknown one gives
    // an empty string, which Route turns into the 4006 answer.
    std::string UserOf(const Request& req) const {
        auto auth = req.header("authorization");
        if (!auth || !tokens.contains(*auth)) return {};
        return tokens[*auth].get<std::string>();
    }
    // The caller holds the mutex, since this reads and changes the stored state.
    engine::Json Route(const std::string& route, const engine::Json& body, const Request& req);
    // The collector: the status of its reply, and the batch kept when it is 200.
    int Collect(const Request& req);
    // The rule for the next request to a route, used up as it goes.
    FaultRule TakeFault(const std::string& route);
    // Also needs the mutex held by the caller.
    void SetStatus(uint64_t which, int status);
};

namespace {

// Key "game.level" with 5 sets only level inside the section game, while a key without a dot, such
// as "reg", replaces the whole section. Only the first dot splits, so "game.a.b" sets the key
// "a.b".
void Merge(engine::Json& sections, const std::string& key, const engine::Json& value) {
    const auto dot = key.find('.');
    if (dot == std::string::npos) {
        sections[key] = value;
        return;
    }
    auto& section = sections[key.substr(0, dot)];
    // A section that doesn't exist yet comes back as null here and has to become an object before
    // a key can be set in it.
    if (!section.is_object()) section = engine::Json::object();
    section[key.substr(dot + 1)] = value;
}

}  // namespace

engine::Json FakeGameServer::State::Route(const std::string& route, const engine::Json& body,
                                          const Request& req) {
    // The logins are handled before the token check, because they are what hands out the tokens.
    if (route == "game/login" || route == "noauth/login") {
        const bool foreign = route == "noauth/login";
        const std::string code = body.value(foreign ? "device_id" : "code", "");
        if (code.empty()) return engine::Json{{"code", 4001}, {"msg", "缺少登录码"}};
        // Has to be asked before users[code] below, which would create the entry.
        bool isNew = !users.contains(code);
        // The right side is evaluated before the entry is inserted, so the first code gets 100000
        // + 0 + 1 = 100001.
        if (isNew) users[code] = {{"user_id", std::to_string(100000 + users.size() + 1)}, {"logins", 0}};
        auto& u = users[code];
        u["logins"] = u["logins"].get<int>() + 1;
        // The first login of the first user gets "tok-1-100001". The running number makes each
        // login's token a new one, even for the same user.
        const std::string token =
            "tok-" + std::to_string(nextToken++) + "-" + u["user_id"].get<std::string>();
        tokens[token] = u["user_id"];
        engine::Json d{{"token", token},
                       {"version", version},
                       {"is_new", isNew ? 1 : 0},
                       {"nickname", "玩家"},
                       {"avatar", "https://127.0.0.1/a.png"},
                       {"add_time", 0},
                       {"update_time", 0},
                       {"login_num", u["logins"]},
                       {"login_day", 1},
                       {"is_active", 1}};
        // The two login routes name the same ids differently, and a client has to read the names
        // of the route it used.
        if (foreign) {
            d["uid"] = u["user_id"];
            d["open_id"] = "o" + u["user_id"].get<std::string>();
        } else {
            d["user_id"] = u["user_id"];
            d["openid"] = "o" + u["user_id"].get<std::string>();
        }
        return Envelope(d);
    }
    // From here on each route needs a known token. The user comes from that token, so a user_id in
    // the body has no effect.
    const std::string user = UserOf(req);
    if (user.empty()) return engine::Json{{"code", 4006}, {"msg", "登录已过期"}};
    // Returns only those sections that were asked for and exist. A new player gets an empty object
    // and not null entries.
    if (route == "game/loadArchive") {
        engine::Json out = engine::Json::object();
        if (archives.contains(user))
            for (const auto& k : body.value("keys", engine::Json::array()))
                if (k.is_string() && archives[user].contains(k.get<std::string>()))
                    out[k.get<std::string>()] = archives[user][k.get<std::string>()];
        return Envelope({{"archives", out}});
    }
    // Merges the sent keys into what is stored, so sections and dotted keys that are not in the
    // request stay as they were.
    if (route == "game/saveArchive") {
        auto& sections = archives[user];
        if (!sections.is_object()) sections = engine::Json::object();
        const auto data = body.value("data", engine::Json::object());
        if (data.is_object())
            for (auto it = data.begin(); it != data.end(); ++it) Merge(sections, it.key(), *it);
        return Envelope(nullptr);
    }
    if (route == "rank/generalPeriodList") {
        // A period that is not text, such as null, counts as "all", so a board key reads
        // "world|all".
        const std::string key =
            body.value("type", "") + "|" +
            (body["period_type"].is_string() ? body["period_type"].get<std::string>() : "all");
        engine::Json rows = boards.value(key, engine::Json::array());
        const int limit = body.value("limit", 100);
        engine::Json list = engine::Json::array();
        // Rows go out in stored order and the limit cuts off the end, so the best ones remain as
        // long as the board is sorted.
        for (const auto& r : rows)
            if (static_cast<int>(list.size()) < limit) list.push_back(r);
        return Envelope({{"list", list}});
    }
    if (route == "rank/generalPeriodEdit") {
        const std::string key =
            body.value("type", "") + "|" +
            (body["period_type"].is_string() ? body["period_type"].get<std::string>() : "all");
        auto& rows = boards[key];
        if (!rows.is_array()) rows = engine::Json::array();
        engine::Json row{{"uid", user},
                         {"num", body.value("num", 0)},
                         {"nickname", "玩家"},
                         {"avatar", "https://127.0.0.1/a.png"},
                         {"rank_data", body.value("rank_data", "")}};
        bool found = false;
        // Each user has one row. A new result replaces it even if the number is lower.
        for (auto& r : rows)
            if (r["uid"] == user) {
                r = row;
                found = true;
            }
        if (!found) rows.push_back(row);
        // The stable sort keeps the existing order for equal numbers, so a new row ends up behind
        // older ones with the same number.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const engine::Json& a, const engine::Json& b) { return a["num"] > b["num"]; });
        return Envelope(nullptr);
    }
    if (route == "rank/province/data") return Envelope({{"province", "浙江"}, {"province_code", "330000"}});
    if (route == "rank/province/list")
        return Envelope({{"list", {{{"num", 10}, {"province", "浙江"}, {"province_code", "330000"}}}}});
    if (route == "game/config") {
        // Parsing without exceptions gives a value that is no object for a broken text, so this
        // route then answers with empty data, whereas a GET sends the same text unchanged.
        auto config = engine::Json::parse(configText, nullptr, false);
        return Envelope(config.is_object() ? config : engine::Json::object());
    }
    if (route == "inviter/getList") return Envelope({{"list", engine::Json::array()}});
    return Envelope(nullptr);  // edits, profile and video reports: accepted
}

// The signature is checked before the body, so a badly signed batch gets 403 whatever it contains.
// A signed one of the wrong shape gets 400, and neither is kept.
int FakeGameServer::State::Collect(const Request& req) {
    const auto alias = req.header("X-Project-Alias");
    const auto ts = req.header("X-Timestamp");
    const auto nonce = req.header("X-Nonce");
    const auto sign = req.header("X-Sign");
    // The tests for missing headers must stay ahead of the comparisons that read their values.
    if (analyticsKey.empty() || !alias || *alias != analyticsAlias || !ts || !nonce || !sign ||
        *sign != AnalyticsSign(*alias, *ts, *nonce, analyticsKey))
        return 403;
    engine::Json body = req.json();
    if (!body.is_object() || body.value("project_alias", "") != analyticsAlias || !body.contains("data") ||
        !body["data"].is_object() || !body["data"].value("events", engine::Json()).is_array())
        return 400;
    analytics.push_back(std::move(body));
    return 200;
}

// Works through the rules of a route in the order they were added. A positive count goes down by
// one per request, zero means used up, and a negative one never ends and so hides the rules after
// it. With a count of 2 the third request moves on to the next rule, or to the default one.
FakeGameServer::FaultRule FakeGameServer::State::TakeFault(const std::string& route) {
    auto it = faults.find(route);
    if (it == faults.end()) return {};
    for (auto& rule : it->second) {
        if (rule.times == 0) continue;
        if (rule.times > 0) --rule.times;
        return rule;
    }
    return {};
}

// Searches from the newest request back. A request that was cleared in the meantime is not found,
// and nothing happens.
void FakeGameServer::State::SetStatus(uint64_t which, int status) {
    for (auto r = requests.rbegin(); r != requests.rend(); ++r)
        if (r->serial == which) {
            r->status = status;
            return;
        }
}

// Text that doesn't parse gives null, so callers can test with is_object instead of catching an
// exception.
engine::Json FakeGameServer::Request::json() const {
    try {
        return engine::Json::parse(body);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// HTTP header names ignore case, so the comparison does too. The first match wins if a name occurs
// twice.
std::optional<std::string> FakeGameServer::Request::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return std::nullopt;
}

FakeGameServer::FakeGameServer() : state_(std::make_shared<State>()) {
    // The server inside the state holds these handlers, so they point at the state without owning it (an
    // owning copy would keep both alive for ever); the destructor stops and joins the server first.
    State* s = state_.get();
    auto handle = [s](const httplib::Request& hreq, httplib::Response& res) {
        Request req;
        req.method = hreq.method;
        // Drops the leading slash, so "/game/login" matches the route name "game/login" used by
        // the faults, the raw replies and the tests.
        req.path = hreq.path.size() > 1 ? hreq.path.substr(1) : "";
        for (const auto& [k, v] : hreq.headers) req.headers.emplace_back(k, v);
        req.body = hreq.body;
        FaultRule fault;
        std::optional<std::string> raw;
        {
            // Recording the request and taking its fault happen under one lock, so rules are used
            // up in the order the requests are listed. The lock ends before any waiting, and other
            // requests can go on meanwhile.
            std::lock_guard lock(s->mutex);
            req.serial = ++s->serial;
            s->requests.push_back(req);
            fault = s->TakeFault(req.path);
            if (auto r = s->raw.find(req.path); r != s->raw.end()) raw = r->second;
        }
        // A delayed request is not failed here; it goes on to its normal answer after the sleep.
        if (fault.kind == Fault::Delay) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
        if (fault.kind == Fault::Hold) {
            std::unique_lock lock(s->mutex);
            // The number is read only once the request is holding, so an earlier ReleaseHeld
            // doesn't let it go. A test should wait for heldCount to rise before it releases.
            const auto gen = s->releaseGeneration;
            ++s->held;
            // Comparing numbers frees those waiting now but not requests that arrive later, and a
            // spurious wake-up goes back to waiting.
            s->released.wait(lock, [&] { return s->stopping || s->releaseGeneration != gen; });
            --s->held;
        }
        // Takes the mutex itself, which is not recursive, so it must not be called while the lock
        // is held. The status is recorded before the library sends the reply.
        auto reply = [&](int status, const std::string& body) {
            res.status = status;
            res.set_content(body, "application/json");
            std::lock_guard lock(s->mutex);
            s->SetStatus(req.serial, status);
        };
        switch (fault.kind) {
            case Fault::Status500:
                return reply(500, R"({"code":500,"msg":"server error"})");
            case Fault::Status:
                return reply(fault.status,
                             R"({"code":)" + std::to_string(fault.status) + R"(,"msg":"fault"})");
            case Fault::Malformed:
                // Valid up to the point where the text breaks off, so parsing it has to fail.
                return reply(200, R"({"code":1,"data":{"list":[)");
            case Fault::NoCode:
                return reply(200, R"({"data":{}})");
            case Fault::NoData:
                return reply(200, R"({"code":1,"msg":"ok"})");
            case Fault::Expired:
                return reply(200, R"({"code":4006,"msg":"登录已过期"})");
            case Fault::WrongType:
                // The envelope is good and only the fields inside have the wrong type, so the
                // failure has to come from the code that reads them.
                return reply(200, R"({"code":1,"data":{"list":5,"archives":5,"token":5,"user_id":5}})");
            case Fault::Drop: {
                // The headers go out, then the connection ends before the promised body.
                res.set_content_provider(1000, "application/json",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                std::lock_guard lock(s->mutex);
                // A status of -1 marks a request whose reply was broken off.
                s->SetStatus(req.serial, -1);
                return;
            }
            default:
                break;
        }
        // Comes before the normal handling, so no token is checked and no state changes; a raw
        // reply to a login creates no user.
        if (raw) return reply(200, *raw);
        if (req.path == kAnalyticsRoute && req.method == "POST") {
            int status = 0;
            {
                std::lock_guard lock(s->mutex);
                // A delayed batch stands for one the collector gave up on; a held one is taken in once let
                // go.
                status = fault.kind == Fault::Delay ? 503 : s->Collect(req);
            }
            return reply(status,
                         status == 200 ? R"({"code":0,"msg":"ok"})" : R"({"code":1,"msg":"refused"})");
        }
        // A GET on any path returns the configuration text. The response is filled in directly
        // because reply would lock the mutex a second time and hang.
        if (req.method == "GET") {
            std::lock_guard lock(s->mutex);
            // Without a tag the text is sent in full each time. With one, a client that names it
            // gets 304 and no body.
            if (!s->configEtag.empty() && hreq.get_header_value("If-None-Match") == s->configEtag) {
                res.status = 304;
                s->SetStatus(req.serial, 304);
                return;
            }
            if (!s->configEtag.empty()) res.set_header("ETag", s->configEtag);
            res.status = 200;
            res.set_content(s->configText, "application/json");
            s->SetStatus(req.serial, 200);
            return;
        }
        engine::Json body = req.json();
        if (!body.is_object()) return reply(400, R"({"code":400,"msg":"bad body"})");
        std::string out;
        {
            // Route runs and its result becomes text under the lock; the reply follows after the
            // block because it locks again.
            std::lock_guard lock(s->mutex);
            out = s->Route(req.path, body, req).dump();
        }
        reply(200, out);
    };
    s->server.Post(R"(/.*)", handle);
    s->server.Get(R"(/.*)", handle);
    // Any free port is taken, so several servers can run side by side. Binding before the thread
    // starts makes the number known right away.
    s->port = s->server.bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, hence its own thread. The loop after it waits
    // until the server runs, so a test can send its first request as soon as the constructor
    // returns.
    s->thread = std::thread([s] { s->server.listen_after_bind(); });
    while (!s->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(state_->mutex);
        // Must come before the stop: a request still held would keep its worker waiting, and the
        // join below would never end.
        state_->stopping = true;
    }
    state_->released.notify_all();
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

// Needs no lock, as the port doesn't change after the constructor.
int FakeGameServer::port() const { return state_->port; }
std::string FakeGameServer::url() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

// Replaces all rules of the route, including those not yet used up.
void FakeGameServer::SetFault(const std::string& route, FaultRule fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults[route] = {fault};
}

// Adds a rule that takes effect once those before it are used up, which allows sequences such as a
// 500 followed by a delay.
void FakeGameServer::AddFault(const std::string& route, FaultRule fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults[route].push_back(fault);
}

// Also removes the raw replies, so each route returns to its normal answer.
void FakeGameServer::ClearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
    state_->raw.clear();
}

// Frees the requests held at this moment and leaves the fault rules alone, so the next request may
// be held again.
void FakeGameServer::ReleaseHeld() {
    {
        std::lock_guard lock(state_->mutex);
        ++state_->releaseGeneration;
    }
    state_->released.notify_all();
}

size_t FakeGameServer::heldCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

// Returns a copy, which the server threads can't change while a test reads it. Later requests and
// statuses need a new call.
std::vector<FakeGameServer::Request> FakeGameServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

// Takes no lock of its own, because requests() already does and locking twice would hang.
std::vector<FakeGameServer::Request> FakeGameServer::requestsTo(const std::string& route) const {
    std::vector<Request> out;
    for (auto& r : requests())
        if (r.path == route) out.push_back(r);
    return out;
}

// Clears only the record; faults, users and tokens stay.
void FakeGameServer::ClearRequests() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
}

// In seconds. No value leaves the field out of the envelope, and raw replies are not affected.
void FakeGameServer::SetTimestamp(std::optional<int64_t> seconds) {
    std::lock_guard lock(state_->mutex);
    state_->timestamp = seconds;
}

void FakeGameServer::SetVersion(const std::string& version) {
    std::lock_guard lock(state_->mutex);
    state_->version = version;
}

// Replaces all sections of the user, who doesn't have to exist yet.
void FakeGameServer::SetArchive(const std::string& userId, const engine::Json& sections) {
    std::lock_guard lock(state_->mutex);
    state_->archives[userId] = sections;
}

engine::Json FakeGameServer::archive(const std::string& userId) const {
    std::lock_guard lock(state_->mutex);
    return state_->archives.value(userId, engine::Json::object());
}

// Takes the code or device id used for the login and gives an empty string if nobody has signed in
// with it or been added.
std::string FakeGameServer::UserFor(const std::string& code) const {
    std::lock_guard lock(state_->mutex);
    if (!state_->users.contains(code)) return {};
    return state_->users[code]["user_id"].get<std::string>();
}

// The next login with this code then counts as a returning player, with is_new 0 and a login_num
// of 1.
void FakeGameServer::AddUser(const std::string& code, const std::string& userId) {
    std::lock_guard lock(state_->mutex);
    state_->users[code] = {{"user_id", userId}, {"logins", 0}};
}

// The rows are kept in the order given; they are sorted only when a player's result is next stored
// on that board.
void FakeGameServer::SetBoard(const std::string& type, const std::string& period, const engine::Json& rows) {
    std::lock_guard lock(state_->mutex);
    state_->boards[type + "|" + period] = rows;
}

engine::Json FakeGameServer::board(const std::string& type, const std::string& period) const {
    std::lock_guard lock(state_->mutex);
    return state_->boards.value(type + "|" + period, engine::Json::array());
}

// The text serves both the GET and the game/config route, but the tag matters for the GET alone.
void FakeGameServer::SetConfig(const std::string& text, const std::string& etag) {
    std::lock_guard lock(state_->mutex);
    state_->configText = text;
    state_->configEtag = etag;
}

// Stays in force until ClearFaults. A fault with an answer of its own takes precedence, while
// Delay and Hold only put the raw reply off.
void FakeGameServer::SetRawReply(const std::string& route, const std::string& body) {
    std::lock_guard lock(state_->mutex);
    state_->raw[route] = body;
}

void FakeGameServer::SetAnalyticsKey(const std::string& alias, const std::string& key) {
    std::lock_guard lock(state_->mutex);
    state_->analyticsAlias = alias;
    state_->analyticsKey = key;
}

std::vector<engine::Json> FakeGameServer::analyticsBatches() const {
    std::lock_guard lock(state_->mutex);
    return {state_->analytics.begin(), state_->analytics.end()};
}

// Flattens the batches in the order they were accepted, keeping the order of events inside each.
// Collect lets in only batches with an events array, which the inner loop relies on.
std::vector<engine::Json> FakeGameServer::analyticsEvents() const {
    std::vector<engine::Json> out;
    for (const auto& b : analyticsBatches())
        for (const auto& e : b["data"]["events"]) out.push_back(e);
    return out;
}

std::vector<std::string> FakeGameServer::analyticsEventIds() const {
    std::vector<std::string> out;
    // An event without an id gives an empty string, so the list stays as long as that of the
    // events.
    for (const auto& e : analyticsEvents()) out.push_back(e.value("event_id", ""));
    return out;
}

// The three values are sorted as text before they are joined, so their order in the call doesn't
// matter. Alias "game", timestamp "1700" and nonce "ab" are signed as 1700, ab, game with a line
// break between them.
std::string FakeGameServer::AnalyticsSign(const std::string& alias, const std::string& timestamp,
                                          const std::string& nonce, const std::string& key) {
    std::array<std::string, 3> parts{alias, timestamp, nonce};
    std::sort(parts.begin(), parts.end());
    return engine::Digest::HmacSha256Hex(key, parts[0] + "\n" + parts[1] + "\n" + parts[2]);
}

void FakeGameServer::Save(const std::string& file) const {
    // Held until the file is written, so the parts of the state fit together.
    std::lock_guard lock(state_->mutex);
    engine::Json j{{"archives", state_->archives},
                   {"users", state_->users},
                   {"boards", state_->boards},
                   {"analytics", state_->analytics},
                   {"nextToken", state_->nextToken}};
    std::ofstream(file) << j.dump(1);
}

// A missing file, or one that is not a JSON object, leaves the state as it is. In a readable file
// each absent part becomes empty. Requests, faults and tokens are not touched.
void FakeGameServer::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = engine::Json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) return;
    std::lock_guard lock(state_->mutex);
    state_->archives = j.value("archives", engine::Json::object());
    state_->users = j.value("users", engine::Json::object());
    state_->boards = j.value("boards", engine::Json::object());
    state_->analytics = j.value("analytics", engine::Json::array());
    state_->nextToken = j.value("nextToken", 1);
}

// These names are also what ParseFault accepts, so each kind needs one of its own.
const char* ToString(FakeGameServer::Fault f) {
    switch (f) {
        case FakeGameServer::Fault::Delay:
            return "delay";
        case FakeGameServer::Fault::Hold:
            return "hold";
        case FakeGameServer::Fault::Status500:
            return "500";
        case FakeGameServer::Fault::Malformed:
            return "malformed";
        case FakeGameServer::Fault::NoCode:
            return "nocode";
        case FakeGameServer::Fault::NoData:
            return "nodata";
        case FakeGameServer::Fault::Expired:
            return "4006";
        case FakeGameServer::Fault::WrongType:
            return "wrongtype";
        case FakeGameServer::Fault::Drop:
            return "drop";
        case FakeGameServer::Fault::Status:
            return "status";
        default:
            return "none";
    }
}

// Tries each value up to Status against its name, which avoids a second table. Status therefore
// has to stay the last enumerator, as a kind placed after it would not be found. Unknown text
// gives no value.
std::optional<FakeGameServer::Fault> ParseFault(const std::string& text) {
    for (int i = 0; i <= static_cast<int>(FakeGameServer::Fault::Status); ++i) {
        auto f = static_cast<FakeGameServer::Fault>(i);
        if (text == ToString(f)) return f;
    }
    return std::nullopt;
}

}  // namespace sdktest
