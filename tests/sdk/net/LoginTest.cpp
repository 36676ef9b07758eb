/*
 * Signs in through KRHttp against a local fake server and checks what was sent and what was kept.
 * LoginNow starts one login and pumps until either callback fires; the tests then read the
 * requests the server recorded and the static ServerData. StartClient has to run before LoginNow,
 * and a game id other than the fixture's has to be set before StartClient. The last test turns the
 * network off and drives the local counters with a fixed clock.
 */
#include <string>
#include <vector>

#include "SdkServerFixture.h"
#include "engine/host/JavaBridge.h"

using namespace tavik;
using Fault = sdktest::FakeGameServer::Fault;

namespace {

// Gives the keys in iteration order. The lists they are compared with are not alphabetical, so the
// checks rest on engine::Json keeping the order of the text.
std::vector<std::string> Keys(const engine::Json& j) {
    std::vector<std::string> k;
    for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
    return k;
}

class Login : public SdkServerTest {
  protected:
    // The platform login answers this type (and a fixed user id) instead of the stand-in's "device".
    void PlatformAnswers(const std::string& type) {
        // The type is captured by copy because the handler runs later, after this function has
        // returned. Argument 2 is the callback object, and its onSuccess is called before login
        // itself returns.
        token_ = engine::JavaBridge::RegisterValue(
            BridgeAndroid::kSdkClass, "login", [type](const engine::JavaArgs& a) {
                auto r = std::make_shared<engine::ScriptedJavaObject>("r");
                r->Returns("getType", type).Returns("getUserId", "plat-user");
                a.at(2).AsProxy()->InvokeValues("onSuccess", {engine::JavaValue(r)});
                return engine::JavaValue();
            });
    }
    // Zero means that no handler was registered, so tests that never call PlatformAnswers skip the
    // removal.
    void TearDown() override {
        if (token_) engine::JavaBridge::Unregister(token_);
        SdkServerTest::TearDown();
    }
    // An empty result covers both a reported failure and a wait that ended without an answer, so
    // callers assert on it before reading fields.
    std::optional<LoginData> LoginNow() {
        std::optional<LoginData> got;
        bool failed = false;
        KRHttp::Instance().Login([&](const LoginData& d) { got = d; },
                                 [&](const ErrorInfo&) { failed = true; });
        RunUntil([&] { return got || failed; });
        return got;
    }
    int token_ = 0;
};

}  // namespace

TEST_F(Login, FieldsInOrderAndTheTokenOnLaterRequests) {
    StartClient();
    auto d = LoginNow();
    ASSERT_TRUE(d);
    auto reqs = server->requestsTo("game/login");
    ASSERT_EQ(reqs.size(), 1u);
    auto body = reqs[0].json();
    EXPECT_EQ(Keys(body),
              (std::vector<std::string>{"v", "version", "gid", "reqId", "pf", "code", "ad_param", "scene"}));
    EXPECT_EQ(body["pf"], "device");
    EXPECT_EQ(body["code"], host->DeviceId());
    EXPECT_EQ(Keys(body["ad_param"]),
              (std::vector<std::string>{"advertiser_id", "channel", "ad_id", "creative_id", "group_id",
                                        "request_id", "appId", "page_id"}));
    EXPECT_EQ(body["ad_param"]["appId"], "desktop");
    // The first login goes out while no token is held, so it must carry no authorization header.
    EXPECT_FALSE(reqs[0].header("authorization"));
    EXPECT_EQ(d->userId, server->UserFor(host->DeviceId()));
    EXPECT_TRUE(d->isNew);
    EXPECT_FALSE(ServerData::token.empty());

    bool done = false;
    // Both callbacks end the wait, because only the header of this request matters here and not
    // its reply.
    KRHttp::Instance().Req(
        "inviter/getList", engine::Json::object(), engine::Json::object(),
        [&](const std::string&) { done = true; }, [&](const ErrorInfo&) { done = true; });
    RunUntil([&] { return done; });
    EXPECT_EQ(server->requestsTo("inviter/getList").at(0).header("authorization"), ServerData::token);
}

// The exact key list of the device login above has no is_old, while this platform type must add it
// with the value 0.
TEST_F(Login, IsOldGoesForKsOnly) {
    StartClient();
    PlatformAnswers("ks");
    ASSERT_TRUE(LoginNow());
    auto body = server->requestsTo("game/login").at(0).json();
    EXPECT_EQ(body["pf"], "ks");
    EXPECT_EQ(body["is_old"], 0);
    EXPECT_EQ(body["code"], "plat-user");
}

TEST_F(Login, ForeignGameIdsUseTheDeviceRoute) {
    // This id moves the login to the other route, which takes device_id instead of code. The fake
    // server answers there with uid and open_id, so the userId and openId checks below also cover
    // the mapping of those names.
    gid = "hgg_goose";
    StartClient();
    auto d = LoginNow();
    ASSERT_TRUE(d);
    EXPECT_TRUE(server->requestsTo("game/login").empty());
    auto body = server->requestsTo("noauth/login").at(0).json();
    EXPECT_EQ(Keys(body), (std::vector<std::string>{"v", "version", "gid", "reqId", "pf", "device_id",
                                                    "ad_param", "scene"}));
    EXPECT_EQ(body["pf"], "kr");
    EXPECT_EQ(d->userId, server->UserFor(host->DeviceId()));
    EXPECT_EQ(d->openId, "o" + d->userId);
    EXPECT_FALSE(ServerData::isActive);  // untouched for foreign ids
}

TEST_F(Login, VersionChoiceAndAbTest) {
    struct Case {
        const char* cfg;
        const char* server;
        const char* version;
        int abTest;
    };
    // A configured 1.0.0 gives way to the server's 1.3.0, while a configured 1.2.0 wins although
    // it is lower. The abTest value is the middle number of the version chosen, so 1.2.0 gives 2.
    const Case cases[] = {{"1.0.0", "1.3.0", "1.3.0", 3},
                          {"1.2.0", "1.3.0", "1.2.0", 2},
                          {"1.0.0", "1.4.0/../../x", "1.4.0....", 4}};  // a server text keeps digits and dots
    for (const auto& c : cases) {
        // ServerData is static, so without this the version of one row would still be there in the
        // next.
        ServerData::Reset();
        StartClient();
        SdkConfig::CfgVersion = c.cfg;
        server->SetVersion(c.server);
        auto d = LoginNow();
        ASSERT_TRUE(d) << c.server;
        EXPECT_EQ(ServerData::version, c.version);
        EXPECT_EQ(d->abTest, c.abTest);
    }
}

TEST_F(Login, ReplyFieldsOfTheWrongTypeFailTheLogin) {
    StartClient();
    // The envelope itself is good, and only the numeric token is wrong. The failure must have code
    // -1, as another code leaves the flag false, and no token may have been stored on the way.
    server->SetRawReply("game/login", R"({"code":1,"data":{"token":5,"user_id":"1"}})");
    bool failed = false;
    KRHttp::Instance().Login([](const LoginData&) {}, [&](const ErrorInfo& e) { failed = e.errCode == -1; });
    RunUntil([&] { return failed; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(ServerData::token.empty());
}

TEST_F(Login, OfflineLoginCountsDaysAndLogins) {
    auto clock =
        std::make_shared<engine::FixedClock>(*engine::ParseIsoTime("2026-12-29T10:00:00Z"), 8 * 3600);
    engine::WallClock::Set(clock);
    StartClient();
    SdkConfig::Network = false;
    struct Step {
        int64_t advanceMs;
        bool isNew;
        int loginNum;
        int loginDay;
    };
    const int64_t start = clock->NowMs();
    // With the eight-hour offset the first login is at 18:00 on the 29th. One hour later is the
    // same day, 24 hours after that is day 2, and one more second changes only the login count.
    const Step steps[] = {
        {0, true, 1, 1}, {3600000, false, 2, 1}, {86400000, false, 3, 2}, {1000, false, 4, 2}};
    for (const auto& s : steps) {
        clock->Advance(s.advanceMs);
        auto d = LoginNow();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->isNew, s.isNew);
        EXPECT_EQ(d->loginNum, s.loginNum);
        EXPECT_EQ(d->loginDay, s.loginDay);
        EXPECT_EQ(d->regTime, start);
        EXPECT_EQ(d->userId, "-1");
    }
    // This is the time of the third login. The fourth came a second later on the same day and must
    // not have moved it.
    EXPECT_EQ(GF::bridge->GetStorageSync<int64_t>("tavik_login_time"), start + 3600000 + 86400000);
    EXPECT_TRUE(server->requests().empty());
}
