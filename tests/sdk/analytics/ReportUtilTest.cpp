/*
 * Checks how ReportUtil completes events, updates the stored level and passes each event on to a
 * server hook, a platform bridge and two sinks. The fixture replaces the environment hooks with
 * lambdas over its own fields, so a test changes the time, the stored level or the started state
 * by assigning a field. Recorders and hooks write into one shared vector, which preserves the
 * order between participants. ReportUtil and BasicsProxy keep static state, so both are reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingReport.h"
#include "engine/core/Log.h"
#include "sdk/analytics/EventType.h"
#include "sdk/analytics/ReportUtil.h"
#include "sdk/basics/BasicsProxy.h"

using namespace tavik;

namespace {

class ReportUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        ReportUtil::Reset();
        BasicsProxy::Reset();
        auto& e = ReportUtil::env();
        e.started = [this] { return started; };
        e.now = [this] { return now; };
        // The same text whatever time is passed in, so no expectation depends on the zone of the
        // machine.
        e.localDateText = [](int64_t) { return std::string("2026-12-29 10:00:00.000"); };
        e.level = [this] { return stored; };
        // Starting a level clears progress and revive count and stamps the record with the current
        // time. Use time is measured from that stamp: an event 75000 ms later reports 75.
        e.resetLevel = [this](int32_t l, const std::string& m) { stored = {l, m, 0, 0, now}; };
        e.setLevelProgress = [this](int32_t p) { stored.progress = p; };
        e.setLevelReviveCount = [this](int32_t c) { stored.reviveCount = c; };
        e.setAccountId = [this](const std::string& id) { calls.push_back("account " + id); };
        e.gid = [] { return std::string("g1"); };
        e.serverAdEnd = [this](const AdEventParam& p) {
            calls.push_back("server TrackAdEnd " + p.placement);
        };
        bridge = std::make_shared<RecordingReport>("bridge", calls);
        sink1 = std::make_shared<RecordingReport>("sink1", calls);
        sink2 = std::make_shared<RecordingReport>("sink2", calls);
        ReportUtil::bridge() = bridge;
        ReportUtil::Reports() = {sink1, sink2};
    }
    // The hooks capture this fixture, so they must not be called once it is gone.
    void TearDown() override {
        ReportUtil::Reset();
        BasicsProxy::Reset();
    }
    // The lines of one participant.
    std::vector<std::string> Of(const std::string& who) const {
        std::vector<std::string> out;
        // A search at position 0 only is a prefix test, and the added space keeps a name from
        // matching a longer one that starts the same way.
        for (const auto& c : calls)
            if (c.rfind(who + " ", 0) == 0) out.push_back(c);
        return out;
    }
    bool started = true;
    int64_t now = 1000000;
    LocalLevelRecord stored;
    // Declared before the recorders that refer to it, so it is destroyed after them.
    std::vector<std::string> calls;
    std::shared_ptr<RecordingReport> bridge, sink1, sink2;
};

TEST_F(ReportUtilTest, LevelStartNamesTheMainModeAndSetsTheLevelProperties) {
    LevelStartEventParam p;
    p.level = 4;
    ReportUtil::TrackLevelStart(&p);
    // The default mode is written back into the caller's own record as well as into the stored
    // level.
    EXPECT_EQ(p.mode, "主玩法");
    EXPECT_EQ(stored.mode, "主玩法");
    // Both property updates go out before the event, so the sink already has the new level when
    // the event arrives.
    EXPECT_EQ(Of("sink2"),
              (std::vector<std::string>{R"(sink2 SetSuperProperties {"level":4,"level_mode":"主玩法"})",
                                        R"(sink2 ReportUserInfo user_set {"level":4,"level_mode":"主玩法"})",
                                        "sink2 TrackLevelStart 4 主玩法"}));
    EXPECT_EQ(Of("bridge").back(), "bridge TrackLevelStart 4 主玩法");
}

TEST_F(ReportUtilTest, LevelEventsFillWhatTheCallerLeftEmpty) {
    LevelStartEventParam start;
    start.level = 9;
    start.mode = "hard";
    ReportUtil::TrackLevelStart(&start);
    stored.progress = 40;
    // With no record given, one is built from the stored level. The call also raises the stored
    // revive count from 0 to 1, which the lose event below reports as r1.
    ReportUtil::TrackLevelRevive(nullptr);
    now += 75000;
    calls.clear();
    ReportUtil::TrackLevelLose(nullptr);
    EXPECT_EQ(Of("sink1"), std::vector<std::string>{"sink1 TrackLevelLose 9 hard p40 r1 t75"});

    // A revive raises the stored count first; a count the caller set stays.
    calls.clear();
    LevelReviveEventParam r;
    r.reviveCount = 7;
    // The caller's 7 is what gets reported, while the stored count moves on its own from 1 to 2.
    // The pass further down therefore reports r2.
    ReportUtil::TrackLevelRevive(&r);
    EXPECT_EQ(Of("sink1"), std::vector<std::string>{"sink1 TrackLevelRevive 9 hard p40 r7 t75"});
    EXPECT_EQ(stored.reviveCount, 2);

    // A pass fills no progress; before the archive is in, the highest level it reports reads 0.
    calls.clear();
    ReportUtil::TrackLevelPass(nullptr);
    EXPECT_EQ(Of("sink1"),
              (std::vector<std::string>{R"(sink1 SetSuperProperties {"max_level":0,"mode":"hard"})",
                                        R"(sink1 ReportUserInfo user_set {"max_level":0,"mode":"hard"})",
                                        "sink1 TrackLevelPass 9 hard p- r2 t75"}));
}

TEST_F(ReportUtilTest, ProgressThatFallsBackInItsTensIsDroppedButStored) {
    // The cases fit a comparison of last digits. 25 -> 30 is dropped because 0 is below 5, and 9
    // -> 11 because 1 is below 9. 11 -> 15 goes out since 5 is above 1, and equal digits also go
    // out, as in 5 -> 15 and 0 -> 0.
    struct Case {
        int before, after;
        bool sent;
    } cases[] = {{25, 30, false}, {9, 11, false}, {11, 15, true}, {5, 15, true}, {0, 0, true}};
    for (const auto& c : cases) {
        stored.progress = c.before;
        calls.clear();
        LevelProgressEventParam p;
        p.progress = c.after;
        ReportUtil::TrackLevelProgress(&p);
        // The store takes the new value even when the event is dropped, so the next report is
        // compared with the latest progress and not with the last one sent.
        EXPECT_EQ(stored.progress, c.after);
        EXPECT_EQ(Of("sink1").size(), c.sent ? 1u : 0u) << c.before << " -> " << c.after;
    }
}

TEST_F(ReportUtilTest, AHigherPassSetsTheHighestLevelOnceTheArchiveIsIn) {
    BasicsProxy::InitData(R"({"max_level":7})", 0);
    // The cases build on each other and must stay in this order. 7 only equals the archive's
    // highest level, 8 raises it, and the second 8 is then no longer higher.
    struct Case {
        int level;
        bool sets;
    } cases[] = {{7, false}, {8, true}, {8, false}};
    for (const auto& c : cases) {
        calls.clear();
        LevelPassEventParam p;
        p.level = c.level;
        p.mode = "m";
        ReportUtil::TrackLevelPass(&p);
        // An update of the highest level comes ahead of the pass event, so looking at the sink's
        // first line is enough. The check for an empty list protects the index.
        bool set = !Of("sink1").empty() &&
                   Of("sink1")[0] == R"(sink1 SetSuperProperties {"max_level":8,"mode":"m"})";
        EXPECT_EQ(set, c.sets) << c.level;
    }
    EXPECT_EQ(BasicsProxy::MaxLevel(), 8);
}

TEST_F(ReportUtilTest, OnlyRewardedAdEndsCountButEveryEndReachesServerBridgeAndSinks) {
    // The archive has to be loaded first: BasicsProxy counts nothing before that, and the rewarded
    // sum would stay 0.
    BasicsProxy::InitData("{}", 0);
    AdEventParam ad;
    ad.placement = "interstitial";
    ReportUtil::TrackAdEnd(&ad);
    // Comparing the whole transcript fixes the order too: server, bridge, then the sinks in the
    // order they were registered.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"server TrackAdEnd interstitial", "bridge TrackAdEnd interstitial",
                                        "sink1 TrackAdEnd interstitial", "sink2 TrackAdEnd interstitial"}));
    EXPECT_EQ(BasicsProxy::RewardAdSum(), 0);
    calls.clear();
    ad.placement = "rewarded";
    ReportUtil::TrackAdEnd(&ad);
    EXPECT_EQ(BasicsProxy::RewardAdSum(), 1);
    EXPECT_EQ(Of("sink1").front(), R"(sink1 SetSuperProperties {"rv_ad_count":1})");
}

TEST_F(ReportUtilTest, EachOperationReachesItsOwnAudience) {
    InnerRegisterEventParam reg;
    reg.uuid = "g1_u9";
    reg.openId = "u9";
    reg.channel = "other";
    ReportUtil::TrackRegister(&reg);
    // The account id is set before any participant hears of the registration.
    EXPECT_EQ(calls.at(0), "account g1_u9");
    EXPECT_EQ(calls.at(1), "bridge TrackRegister g1_u9");
    // The channel name "other" is sent as the number 201.
    EXPECT_NE(calls.at(2).find(R"("channel":201)"), std::string::npos);
    EXPECT_EQ(Of("sink2").back(), "sink2 TrackRegister g1_u9");

    calls.clear();
    InnerLoginEventParam login;
    login.uuid = "g1_u9";
    ReportUtil::TrackLogin(&login);
    // A login sends its event first and the login_time user property last, whereas a registration
    // ends with the event.
    EXPECT_EQ(Of("sink1").front(), "sink1 TrackLogin g1_u9");
    EXPECT_NE(Of("sink1").back().find("user_set {\"login_time\""), std::string::npos);

    calls.clear();
    // The custom event goes to the bridge and not to the sinks. The load, exit and online events
    // go to the sinks and not to the bridge, and a null exit record arrives there as an empty
    // object.
    ReportUtil::TrackEvent("e", {{"a", 1}});
    ReportUtil::TrackLoadStart();
    ReportUtil::TrackExitGame(nullptr);
    ReportUtil::TrackOnline(nullptr);
    EXPECT_EQ(Of("bridge"), std::vector<std::string>{"bridge TrackEvent e"});
    EXPECT_EQ(Of("sink1"), (std::vector<std::string>{"sink1 TrackLoadStart", "sink1 TrackExitGame {}",
                                                     "sink1 TrackOnline"}));

    // Operations that need a record do nothing without one.
    calls.clear();
    ReportUtil::TrackLevelStart(nullptr);
    ReportUtil::TrackLevelQuit(nullptr);
    ReportUtil::TrackAdEnd(nullptr);
    ReportUtil::TrackGuideStart(nullptr);
    // The account and server hooks write into this vector as well, so they are covered by the
    // check.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ReportUtilTest, InitReportsTheFirstStartOncePerDevice) {
    bool reg = false;
    std::string markedScene;
    std::function<void()> timer;
    auto& e = ReportUtil::env();
    // Reads the flag that markRegistered sets, so the second Init in this test meets a device that
    // is already registered.
    e.hasRegistered = [&] { return reg; };
    e.markRegistered = [&](const std::string& s) {
        reg = true;
        markedScene = s;
    };
    e.launchScene = [] { return std::string("1001"); };
    // Keeps the callback instead of scheduling it, so the test can fire the timer by hand.
    e.everyThreeMinutes = [&](std::function<void()> fn) { timer = std::move(fn); };
    int64_t leave = 0;
    e.setLeaveTime = [&](int64_t t) { leave = t; };
    // A level left from an earlier run: Init announces it as super properties, without a level
    // start event.
    stored = {3, "主玩法", 0, 0, 0};
    ReportUtil::Init();
    EXPECT_EQ(markedScene, "1001");
    EXPECT_EQ(Of("sink1"),
              (std::vector<std::string>{R"(sink1 ReportUserInfo user_setOnce {"gid":"g1"})",
                                        "sink1 TrackSdkInit first 1001",
                                        R"(sink1 SetSuperProperties {"level":3,"level_mode":"主玩法"})"}));
    ASSERT_TRUE(timer);
    timer();
    EXPECT_EQ(leave, now);
    calls.clear();
    // Emptied so that a second marking would show.
    markedScene.clear();
    ReportUtil::Init();
    EXPECT_EQ(Of("sink1").front(), "sink1 TrackSdkInit again 1001");
    EXPECT_TRUE(markedScene.empty());
}

TEST_F(ReportUtilTest, AFailingBridgeOrSinkIsLoggedAndTheOthersStillHearTheEvent) {
    engine::LogCapture log;
    bridge->failOn = "ReportEvent";
    sink1->failOn = "ReportEvent";
    EXPECT_NO_THROW(ReportUtil::ReportEvent("e", nullptr));
    // Each participant's failure is caught separately, so sink2 is still served after two others
    // have thrown. Null properties are passed on as JSON null and not as an empty object.
    EXPECT_EQ(calls, std::vector<std::string>{"sink2 ReportEvent e null"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "analytics: the platform bridge failed in ReportEvent: no such Java method"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "analytics: an analytics sink failed in ReportEvent: no such Java method"));
}

TEST_F(ReportUtilTest, NothingHappensBeforeTheSdkHasStarted) {
    started = false;
    LevelStartEventParam p;
    p.level = 2;
    ReportUtil::TrackLevelStart(&p);
    ReportUtil::ReportEvent("e", nullptr);
    ReportUtil::TrackLevelLose(nullptr);
    ReportUtil::Init();
    EXPECT_TRUE(calls.empty());
    // The started check comes before any filling in, so the caller's record is left untouched.
    EXPECT_FALSE(p.mode.has_value());
}

}  // namespace
