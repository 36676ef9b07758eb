/*
 * Sends single requests through KRHttp::Req to the fake server and checks the envelope, headers,
 * clock correction, renewed login, limits and failure paths. SetUp starts the client, a test then
 * prepares a fault or a fixed reply, and Send pumps until a callback has arrived and hands back
 * what it saw. The token, the versions and the clock difference are static state, so the tables
 * reset what one row could leave for the next.
 */
#include <optional>
#include <string>
#include <vector>

#include "SdkServerFixture.h"
#include "sdk/core/SafeJson.h"

using namespace tavik;
using Fault = sdktest::FakeGameServer::Fault;

namespace {

class Req : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        StartClient();
    }
    // Both callbacks add to calls, so a request answered twice shows up as 2 even if the second
    // answer has the same content.
    struct Outcome {
        std::optional<std::string> data;
        std::optional<ErrorInfo> error;
        int calls = 0;
    };
    Outcome Send(const std::string& route, engine::Json data = engine::Json::object(),
                 engine::Json header = engine::Json::object()) {
        Outcome o;
        KRHttp::Instance().Req(
            route, data, header,
            [&](const std::string& t) {
                o.data = t;
                ++o.calls;
            },
            [&](const ErrorInfo& e) {
                o.error = e;
                ++o.calls;
            });
        RunUntil([&] { return o.calls > 0; });
        // Keeps going for a moment after the first callback, so that a wrong second one is still
        // counted while o exists.
        Settle(0.05);
        return o;
    }
};

}  // namespace

TEST_F(Req, ReplyEnvelopeTable) {
    // A row without data must fail with the given code. An empty msg means that the error text is
    // not compared.
    struct Case {
        const char* body;
        std::optional<std::string> data;
        int code;
        const char* msg;
    };
    // A null "data" is a success with empty text, whereas a missing one is a failure. An object
    // arrives as JSON text and a string without its quotes. The code has to be an integer: "1" and
    // 1.5 are both refused, and a timestamp that is no number fails an otherwise good reply.
    const Case cases[] = {
        {R"({"code":1,"data":{"a":[1,2]}})", R"({"a":[1,2]})", 0, ""},
        {R"({"code":1,"data":"plain"})", "plain", 0, ""},
        {R"({"code":1,"data":null})", "", 0, ""},
        {R"({"code":1})", std::nullopt, -1, "返回数据为空"},
        {R"({"data":{}})", std::nullopt, -1, "返回数据为空"},
        // An error reply keeps its code and text, with or without "data".
        {R"({"code":4006,"msg":"过期"})", std::nullopt, 4006, "过期"},
        {R"({"code":4007,"data":{}})", std::nullopt, 4007, "网络请求错误"},
        {R"({"code":2001,"msg":null})", std::nullopt, 2001, "网络请求错误"},
        {R"([1,2])", std::nullopt, -1, "返回数据为空"},
        {R"({"code":"1","data":{}})", std::nullopt, -1, ""},
        {R"({"code":1.5,"data":{}})", std::nullopt, -1, ""},
        {R"({"code":1,"data":{},"timestamp":"soon"})", std::nullopt, -1, ""},
    };
    for (const auto& c : cases) {
        server->SetRawReply("game/x", c.body);
        // A new instance for each row, since the 4006 row leaves a login pending that would
        // otherwise go out ahead of the next row's request. The new instance needs the address
        // again.
        KRHttp::Reset();
        KRHttp::Instance().HttpURL = server->url();
        auto o = Send("game/x");
        EXPECT_EQ(o.calls, 1) << c.body;
        EXPECT_EQ(o.data, c.data) << c.body;
        // Success rows need no check of the error, because one call together with the expected
        // data rules it out.
        if (!c.data) {
            ASSERT_TRUE(o.error) << c.body;
            EXPECT_EQ(o.error->errCode, c.code) << c.body;
            if (*c.msg) EXPECT_EQ(o.error->errMsg, c.msg) << c.body;
        }
    }
}

TEST_F(Req, EnvelopeFieldsAndHeaders) {
    ServerData::token = "tok-1";
    SdkConfig::CfgVersion = "1.2.0";
    server->SetRawReply("game/x", R"({"code":1,"data":{}})");
    Send("game/x", {{"gid", "other"}, {"extra", 3}}, {{"x-test", "1"}});
    auto reqs = server->requestsTo("game/x");
    ASSERT_EQ(reqs.size(), 1u);
    auto body = reqs[0].json();
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    // The caller's gid replaces the standard value but keeps its place, and the unknown key goes
    // to the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"v", "version", "gid", "reqId", "extra"}));
    EXPECT_EQ(body["v"], "1.2.0");  // no server version yet: the configured one
    EXPECT_EQ(body["gid"], "other");
    EXPECT_EQ(reqs[0].header("content-type"), "application/json");
    EXPECT_EQ(reqs[0].header("authorization"), "tok-1");
    EXPECT_EQ(reqs[0].header("x-test"), "1");
    const std::string reqId = body["reqId"];
    // Only the leading six digits are compared, because the clock moves on between the sending and
    // this line.
    EXPECT_EQ(reqId.substr(0, 6), std::to_string(TimeUtil::GetSystemTime()).substr(0, 6));
    EXPECT_LE(std::stoi(reqId.substr(reqId.find("_") + 1)), 999);

    ServerData::version = "1.3.0";
    // An authorization header given by the caller wins over the stored tok-1.
    Send("game/x", engine::Json::object(), {{"authorization", "mine"}});
    // requestsTo returns copies, so the list has to be fetched again to contain the second
    // request.
    reqs = server->requestsTo("game/x");
    EXPECT_EQ(reqs.back().header("authorization"), "mine");
    EXPECT_EQ(reqs.back().json()["version"], "1.3.0");
}

TEST_F(Req, ClockResyncTable) {
    auto clock = std::make_shared<engine::FixedClock>(0, 0);
    engine::WallClock::Set(clock);
    const int64_t server_s = 1767000000;
    struct Case {
        std::optional<int64_t> stamp;
        int64_t deviceAheadMs;
        bool resynced;
    };
    // A missing or zero stamp is ignored. A device 1500 ms ahead is tolerated, but 2500 ms ahead
    // or a single millisecond behind is not. In the 2500 row the device reads 1767000002500 and
    // GetTime must give 1767000000000 afterwards; the clock stands still, so the comparison can be
    // exact.
    const Case cases[] = {{std::nullopt, 5000, false},
                          {0, 5000, false},
                          {server_s, 1500, false},
                          {server_s, 2500, true},
                          {server_s, -1, true}};
    for (const auto& c : cases) {
        // The difference is static, and a row that expects none would otherwise see that of an
        // earlier row.
        TimeUtil::ResetDiff();
        clock->SetNowMs(server_s * 1000 + c.deviceAheadMs);
        server->SetTimestamp(c.stamp);
        // A raw reply is sent as it stands, without the server's own envelope, so the stamp has to
        // be written into its text as well.
        server->SetRawReply("game/x",
                            c.stamp ? R"({"code":1,"data":{},"timestamp":)" + std::to_string(*c.stamp) + "}"
                                    : std::string(R"({"code":1,"data":{}})"));
        Send("game/x");
        if (c.resynced)
            EXPECT_EQ(TimeUtil::GetTime(), server_s * 1000) << c.deviceAheadMs;
        else
            EXPECT_EQ(TimeUtil::diff(), 0) << c.deviceAheadMs;
    }
}

TEST_F(Req, AnExpiredLoginSignsInAgainBeforeTheNextRequest) {
    // The fault is used up by one request, so the renewed login and the second request meet a
    // healthy server.
    server->SetFault("game/x", {Fault::Expired, 0, 1});
    auto first = Send("game/x");
    ASSERT_TRUE(first.error);
    EXPECT_EQ(first.error->errCode, 4006);
    EXPECT_TRUE(KRHttp::Instance().reloginNeeded());
    // Dropping the first request lets the count below cover just the login and the request that
    // waited for it.
    server->ClearRequests();
    auto second = Send("game/y");
    // The fake server answers a route it doesn't know with null data, so the text here is empty
    // but present, which is a success.
    EXPECT_TRUE(second.data);
    auto reqs = server->requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].path, "game/login");
    EXPECT_EQ(reqs[1].path, "game/y");
    EXPECT_EQ(reqs[1].header("authorization"), ServerData::token);
    EXPECT_FALSE(ServerData::token.empty());
}

TEST_F(Req, BadRoutesSendNothing) {
    for (const char* route :
         {"", "/game/login", "../admin", "game/../x", "game/x?y=1", "http://evil", "game x"}) {
        auto o = Send(route);
        ASSERT_TRUE(o.error) << route;
        EXPECT_EQ(o.error->errCode, -1);
    }
    // Each bad route has to be refused before anything reaches the network; an error reply from
    // the server would leave a recorded request.
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(KRHttp::IsValidRoute("rank/province-list_2"));
}

TEST_F(Req, EachInjectedFaultEndsInOneFailWithALogLine) {
    Logger::SetLoggerLevel(5);
    // Delay has its own test below, and Hold would wait for a ReleaseHeld that is not called here.
    for (Fault f : {Fault::Status500, Fault::Malformed, Fault::NoCode, Fault::NoData, Fault::Expired,
                    Fault::WrongType, Fault::Drop}) {
        server->ClearFaults();
        // With -1 the rule is never used up, so another attempt at the same route would meet the
        // same fault and not succeed by chance.
        server->SetFault("rank/generalPeriodList", {f, 0, -1});
        KRHttp::Reset();
        KRHttp::Instance().HttpURL = server->url();
        engine::LogCapture cap;
        std::vector<std::string> got;
        GetPersonRankDataParam p;
        p.type = "world";
        p.success = [&](const std::vector<PersonRankData>&) { got.push_back("success"); };
        p.fail = [&](const ErrorInfo&) { got.push_back("fail"); };
        p.complete = [&] { got.push_back("complete"); };
        // This goes through the manager because WrongType sends a valid envelope whose list is a
        // number. Only the code that reads the list can turn that into a failure.
        SdkManager::Instance().GetPersonRankData(p);
        // Two entries are expected; the settling after them gives a surplus callback the time to
        // show up in got.
        RunUntil([&] { return got.size() >= 2; });
        Settle(0.05);
        EXPECT_EQ(got, (std::vector<std::string>{"fail", "complete"})) << ToString(f);
        bool logged = false;
        for (const auto& l : cap.lines()) logged |= l.text.find("[Tavik SDK]网络请求") != std::string::npos;
        EXPECT_TRUE(logged) << ToString(f);
    }
}

TEST_F(Req, ASlowReplyTimesOutAtTheSetting) {
    HttpManager::Instance().SetTimeoutMs(300);
    server->SetFault("game/x", {Fault::Delay, 1500, -1});
    const auto start = std::chrono::steady_clock::now();
    auto o = Send("game/x");
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->errCode, -1);
    // The server would answer after 1500 ms, so an end before 1400 ms shows that the 300 ms
    // setting cut the wait short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}

TEST_F(Req, RepliesOverOneMebibyteAreRefused) {
    // The text alone has 1,100,000 bytes, more than the 1,048,576 of one mebibyte.
    server->SetRawReply("game/big", R"({"code":1,"data":")" + std::string(1100000, 'x') + "\"}");
    auto big = Send("game/big");
    ASSERT_TRUE(big.error);
    EXPECT_NE(big.error->errMsg.find("too large"), std::string::npos);
}

TEST_F(Req, EveryRequestLeavesTheInFlightCountOnce) {
    server->SetRawReply("game/x", R"({"code":1,"data":"not an object"})");
    int fails = 0;
    // The reply is a valid success with a plain string, so the error arises only inside the
    // success handler. It must come back through the fail callback and still lower the count.
    KRHttp::Instance().Req(
        "game/x", engine::Json::object(), engine::Json::object(),
        [](const std::string& text) { SafeJson::ParseObject(text, "data"); },  // the handler fails
        [&](const ErrorInfo&) { ++fails; });
    // Req returns before the reply is handled, so the request is still counted here.
    EXPECT_EQ(KRHttp::inFlight(), 1);
    RunUntil([&] { return fails > 0; });
    Settle(0.05);
    EXPECT_EQ(fails, 1);
    // Zero also rules out a second decrement on the way from the success handler to the fail
    // callback.
    EXPECT_EQ(KRHttp::inFlight(), 0);
}
