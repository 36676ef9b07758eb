/*
 * Runs SdkManager from start-up on against the fake server. The consent arrives while frames are
 * pumped; after it come the login, the archive and the configuration, and requests made earlier
 * wait in a queue. The fixture writes the game's callbacks to got and the reported events to
 * events, in the order they happen, so the tests can compare whole sequences. Faults and archives
 * the start-up should meet must be in place on the server before StartSdk.
 */
#include <string>
#include <vector>

#include "SdkServerFixture.h"

using namespace tavik;
using Fault = sdktest::FakeGameServer::Fault;

namespace {

class Manager : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        // Keeps the event name and its "type" only, as in "sdk_event login_fail".
        SdkManagerHooks::reportEvent = [this](const std::string& e, const engine::Json& p) {
            events.push_back(e + " " + p.value("type", ""));
        };
    }
    // Each request made with this adds two entries to got, its result and then "complete", so two
    // queued requests make four.
    GetLoginDataParam LoginRequest() {
        GetLoginDataParam p;
        p.success = [this](const LoginData&) { got.push_back("success"); };
        p.fail = [this](const ErrorInfo& e) { got.push_back("fail " + e.ToString()); };
        p.complete = [this] { got.push_back("complete"); };
        return p;
    }
    // The optional is filled once the archive has been loaded, even if it holds no keys yet.
    bool ArchiveLoaded() { return SdkManager::Instance().gameData().has_value(); }
    std::vector<std::string> got;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Manager, AfterConsentItLogsInThenLoadsArchiveAndConfiguration) {
    StartSdk();
    // The consent is delivered by the pumping below, so at this point the queue must still be
    // closed.
    EXPECT_TRUE(server->requests().empty());  // nothing before the consent arrives
    ASSERT_TRUE(RunUntil([&] { return ArchiveLoaded() && ServerData::gameConfig.has_value(); }));
    const auto reqs = server->requests();
    ASSERT_GE(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].path, "game/login");
    const auto load = server->requestsTo("game/loadArchive").at(0).json();
    EXPECT_EQ(load["user_id"], ServerData::loginData->userId);
    EXPECT_EQ(load["keys"], engine::Json({"base", "game", "reg", "login"}));
    EXPECT_EQ(server->requestsTo("game/config").at(0).json()["type"], "json");
    // The registration record is saved after the load, so this wait is needed before the body can
    // be read.
    ASSERT_TRUE(RunUntil([&] { return !server->requestsTo("game/saveArchive").empty(); }));
    const auto save = server->requestsTo("game/saveArchive").at(0).json()["data"];
    ASSERT_TRUE(save.contains("reg"));  // a new player gets a registration record
    EXPECT_EQ(save["reg"]["dmp"], 0);
    EXPECT_EQ(save["login"]["login_0"], 1);
    EXPECT_EQ(save["login"]["device"], "desktop-desktop");
    EXPECT_EQ(save["login"]["tavikVersion"], "1.3.0.0");
    // Login is the one route sent without a token here; each of the others must carry the current
    // one.
    for (const auto& r : server->requests())
        if (r.path != "game/login") EXPECT_EQ(r.header("authorization"), ServerData::token) << r.path;
}

TEST_F(Manager, TwoLoginFailuresThenASuccessAnswerTheQueueOnce) {
    // The rule covers two requests, so the attempts run 500, 500, success. The game must hear
    // nothing of the failures in between.
    server->SetFault("game/login", {Fault::Status500, 0, 2});
    StartSdk();
    SdkManager::Instance().GetLoginData(LoginRequest());
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    Settle();
    EXPECT_EQ(got, (std::vector<std::string>{"success", "complete"}));
    EXPECT_EQ(server->requestsTo("game/login").size(), 3u);
    // The login_fail event belongs to giving up, not to a single failed attempt.
    EXPECT_TRUE(events.empty());
}

TEST_F(Manager, ThreeLoginFailuresFailTheQueueAndTheNextRequestTriesAgain) {
    // Three faults match the three attempts of one round. They are then used up, so the request
    // made after the failure starts a new round that succeeds at once.
    server->SetFault("game/login", {Fault::Status500, 0, 3});
    StartSdk();
    SdkManager::Instance().GetLoginData(LoginRequest());
    SdkManager::Instance().GetLoginData(LoginRequest());
    ASSERT_TRUE(RunUntil([&] { return got.size() == 4; }));
    Settle();
    ASSERT_EQ(got.size(), 4u);
    // With position 0, rfind tests whether the text starts with this prefix.
    EXPECT_EQ(got[0].rfind("fail errCode=-1", 0), 0u);
    EXPECT_EQ(got[1], "complete");
    // One event for the whole round, although two requests were waiting.
    EXPECT_EQ(events, (std::vector<std::string>{"sdk_event login_fail"}));
    EXPECT_EQ(server->requestsTo("game/login").size(), 3u);
    got.clear();
    SdkManager::Instance().GetLoginData(LoginRequest());
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0], "success");
}

TEST_F(Manager, ARefusedPrivacyFailsWhatWaitsAndSendsNothing) {
    engine::LogCapture cap;
    // The second argument makes the player refuse the privacy terms.
    StartSdk(Settings(), false);
    SdkManager::Instance().GetLoginData(LoginRequest());
    GetArchiveDataParam a;
    a.fail = [&](const ErrorInfo& e) { got.push_back("archive " + e.ToString()); };
    SdkManager::Instance().GetArchiveData(a);
    ASSERT_TRUE(RunUntil([&] { return got.size() >= 3; }));
    // The waiting logins are failed before the waiting archive requests. The archive request set
    // no complete callback, hence three entries and not four.
    EXPECT_EQ(got, (std::vector<std::string>{"fail errCode=-1, errMsg=用户不同意隐私协议", "complete",
                                             "archive errCode=-1, errMsg=用户不同意隐私协议"}));
    Settle();
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(Manager, PrivacyIsAskedOnceAndTheGameHearsConsentOnce) {
    engine::LogCapture cap;
    int success = 0, complete = 0;
    // The start-up is written out here instead of using StartSdk, because the test needs its own
    // callbacks and a second Init. The host has to exist before the first Init.
    SdkInitParam p;
    p.success = [&] { ++success; };
    p.complete = [&] { ++complete; };
    engine::DesktopMakerSdkSettings s;
    s.settingsText = Settings().dump();
    s.dataDir = dir.string();
    host = std::make_unique<engine::DesktopMakerSdk>(s);
    SdkManager::Instance().Init(p);
    SdkManager::Instance().Init(p);  // a second start-up changes nothing
    ASSERT_TRUE(RunUntil([&] { return ServerData::loginData.has_value(); }));
    int asked = 0;
    // The comparison adds 1 for each line with exactly this text.
    for (const auto& l : cap.lines()) asked += l.text == "desktop maker sdk: privacy agreed";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(complete, 1);
}

TEST_F(Manager, SettingsAreMergedAndCheckedAtStartUp) {
    // The platform name is the part of the gid before the first underscore, so tt_goose_1 gives
    // tt, and a gid without one is taken whole, as goose is further down.
    StartSdk({{"gid", "tt_goose_1"}, {"serverUrl", server->url()}, {"version", "1.2.0"}, {"loggerLevel", 2}});
    EXPECT_TRUE(SdkManager::Instance().init());
    EXPECT_EQ(GF::pf, "tt");
    EXPECT_EQ(SdkConfig::CfgVersion, "1.2.0");
    EXPECT_EQ(static_cast<int>(Logger::level()), 2);
    // The settings live in static state, so each new start-up needs a reset first.
    ResetSdkState();
    StartSdk({{"gid", ""}, {"serverUrl", server->url()}});
    EXPECT_FALSE(SdkManager::Instance().init());
    ResetSdkState();
    // Plain http is accepted for the loopback address of the fake server but not for another host.
    StartSdk({{"gid", "goose"}, {"serverUrl", "http://example.org"}});
    EXPECT_FALSE(SdkManager::Instance().init());
    ResetSdkState();
    // Without a server address the SDK goes offline and the version falls back to 1.0.0.
    StartSdk({{"gid", "goose"}});
    EXPECT_EQ(GF::pf, "goose");
    EXPECT_EQ(SdkConfig::CfgVersion, "1.0.0");
    EXPECT_FALSE(SdkConfig::Network);
}

TEST_F(Manager, TwoArchiveRequestsShareOneLoadAndGetTheirOwnCopies) {
    // The fake server numbers its users from 100001, so this is the id the first login will get,
    // and the archive can be stored before that user exists.
    const std::string uid = "100001";
    server->SetArchive(uid, {{"game", {{"level", 7}}}, {"reg", {{"dmp", 0}}}});
    StartSdk();
    std::vector<engine::Json> copies;
    // Both requests are queued before anything is loaded, so they have to share the one load.
    for (int i = 0; i < 2; ++i) {
        GetArchiveDataParam a;
        a.success = [&](const engine::Json& j) { copies.push_back(j); };
        SdkManager::Instance().GetArchiveData(a);
    }
    ASSERT_TRUE(RunUntil([&] { return copies.size() == 2; }));
    EXPECT_EQ(server->requestsTo("game/loadArchive").size(), 1u);
    EXPECT_EQ(copies[0]["level"], 7);
    // Changing one caller's copy must not reach the data the manager holds.
    copies[0]["level"] = 99;
    EXPECT_EQ((*SdkManager::Instance().gameData())["level"], 7);
    ASSERT_TRUE(RunUntil([&] { return !server->requestsTo("game/saveArchive").empty(); }));
    // The stored archive already had a "reg" section, so this player is not registered a second
    // time.
    EXPECT_FALSE(server->requestsTo("game/saveArchive")[0].json()["data"].contains("reg"));
}

TEST_F(Manager, GameKeysSaveAtOnceAndBaseKeysAfterFiveQuietSeconds) {
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return ArchiveLoaded() && !server->requestsTo("game/saveArchive").empty(); }));
    // Lets the saves of the start-up finish, so that the cleared list afterwards shows only those
    // caused by the test.
    Settle(0.1);
    server->ClearRequests();
    SdkManager::Instance().SetGameData({{"level", 5}, {"coin", 3}});
    ASSERT_TRUE(RunUntil([&] { return !server->requestsTo("game/saveArchive").empty(); }));
    const auto data = server->requestsTo("game/saveArchive")[0].json()["data"];
    EXPECT_EQ(data["game.level"], 5);
    EXPECT_EQ(data["game.coin"], 3);
    // The save time is written only for the section that changed.
    EXPECT_TRUE(data.contains("game._saveTime"));
    EXPECT_FALSE(data.contains("base._saveTime"));

    server->ClearRequests();
    // The second change comes after 4 s and restarts the quiet time. Another 4 s later, 8 s after
    // the first change, nothing may have been sent. The last 70 frames add about 1.17 s, which
    // passes the five seconds, and one save carries the final value 5.
    SdkManager::Instance().SetBaseArchiveData({{"max_level", 4}});
    Frames(240, 1.f / 60.f);  // 4 s
    SdkManager::Instance().SetBaseArchiveData({{"max_level", 5}});
    Frames(240, 1.f / 60.f);
    Settle(0.1);
    EXPECT_TRUE(server->requestsTo("game/saveArchive").empty());
    Frames(70, 1.f / 60.f);
    ASSERT_TRUE(RunUntil([&] { return !server->requestsTo("game/saveArchive").empty(); }));
    EXPECT_EQ(server->requestsTo("game/saveArchive")[0].json()["data"]["base.max_level"], 5);
}

TEST_F(Manager, ALevelFiveLogHoldsNoSecret) {
    engine::LogCapture cap;
    auto s = Settings();
    s["loggerLevel"] = 5;
    s["krTaAppKey"] = "very-secret-key";
    StartSdk(s);
    ASSERT_TRUE(RunUntil([&] { return ArchiveLoaded(); }));
    SdkManager::Instance().SetGameData({{"level", 2}});
    Settle(0.3);
    // The token is read after the login on purpose: an empty string is found at position 0 of any
    // line and would fail the check below.
    const std::vector<std::string> secrets = {ServerData::token, host->DeviceId(), "very-secret-key"};
    bool sawRequestLines = false;
    for (const auto& l : cap.lines()) {
        sawRequestLines |= l.text.find("网络请求成功") != std::string::npos;
        for (const auto& secret : secrets) EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
    }
    // Without this the test would also pass on a log in which no request was written at all.
    EXPECT_TRUE(sawRequestLines);
}
