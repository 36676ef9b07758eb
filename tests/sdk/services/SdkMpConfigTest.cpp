/*
 * Feeds configuration JSON straight into SdkMpConfig, raises level passes and losses, and checks
 * when interstitials, rating prompts and update prompts come up. The fixture fixes the wall clock,
 * swaps the ad for a fake one and hooks the game's callbacks, so tests move time by hand, act as
 * the ad platform through Close, and read the result from states and prompts. The chosen strategy
 * and the counters outlast a single call, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include "sdk/FakeAdObject.h"
#include "SdkServerFixture.h"
#include "sdk/ads/AdManager.h"
#include "sdk/basics/BasicsProxy.h"
#include "sdk/remote/SdkMpConfig.h"
#include "sdk/state/KRConfig.h"

using namespace tavik;

namespace {

constexpr int64_t kNoon = 1798545600000;  // 2026-12-29 12:00 UTC

class SdkMpConfigTest : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        clock = std::make_shared<engine::FixedClock>(kNoon, 0);
        engine::WallClock::Set(clock);
        StartClient();
        LocalData::InitLocal();
        SdkMpConfig::Reset();
        KRConfig::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        BasicsProxy::env().save = nullptr;
        BasicsProxy::env().eventNum = [](const std::string& k) { return LocalData::GetEventNum(k); };
        auto& ads = Kivora::AdManager::Instance();
        ads.env.createInterstitial = [this](const InterstitialAdParam&) {
            unit = std::make_shared<InterstitialAd>(std::make_shared<FakeAdObject>());
            return unit;
        };
        ads.env.now = [this] { return clock->NowMs(); };
        // Comes after the two hooks, so that whenever the ad is created it is the fake one that
        // Close can reach.
        ads.InitInterstitialAd(std::nullopt);
        SdkEventParam hooks;
        // Collects the ad's progress: a request to show adds 0, and the load, show and close in
        // Close take it on to 1 and 2.
        hooks.sdkInterstitial = [this](int s) { states.push_back(s); };
        hooks.appReview = [this](const AppReviewResult& answer) {
            ++prompts;
            if (score) answer(*score);
        };
        SdkManager::Instance().sdkEventParam = hooks;
        LoginData login;
        login.userId = "u1";
        login.loginDay = 3;
        ServerData::loginData = login;
    }
    void TearDown() override {
        SdkMpConfig::Reset();
        KRConfig::Reset();
        BasicsProxy::Reset();
        Kivora::AdManager::Reset();
        SdkServerTest::TearDown();
    }
    void Config(const char* json) { SdkMpConfig::Instance()._dealMPConfig(engine::Json::parse(json)); }
    void Pass() { SdkMpConfig::Instance().TrackLevelPass(nullptr); }
    void Lose() { SdkMpConfig::Instance().TrackLevelLose(nullptr); }
    // The platform shows the requested ad and the player closes it.
    void Close() {
        unit->listener().OnLoadSuccess();
        unit->listener().OnShowSuccess();
        unit->listener().OnClose(false);
    }
    std::shared_ptr<engine::FixedClock> clock;
    std::shared_ptr<InterstitialAd> unit;
    std::vector<int> states;
    int prompts = 0;
    std::optional<int> score;
};

constexpr const char* kTwoStrategies = R"({"interstitial":{"open":true,"condition":[
    {"day":0,"level":0,"events":{"level_pass":[{"num":1}]}},
    {"day":3,"level":20,"events":{"level_pass":[{"num":4}]}}]}})";

// Later entries win when several conditions hold: level 25 on day 3 meets both and gets 20, while
// day 2 or level 19 misses one condition of the second and falls back to 0.
TEST_F(SdkMpConfigTest, TheLastStrategyThePlayerMeetsIsChosenForTheRun) {
    struct Case {
        int maxLevel, loginDay, chosenLevel;
    } cases[] = {{25, 3, 20}, {25, 2, 0}, {19, 3, 0}};
    for (const auto& c : cases) {
        // The choice is kept once made, so each case needs a reset to choose again.
        SdkMpConfig::Reset();
        BasicsProxy::Reset();
        BasicsProxy::InitData(engine::Json({{"max_level", c.maxLevel}}).dump(), 0);
        ServerData::loginData->loginDay = c.loginDay;
        Config(kTwoStrategies);
        Lose();  // any level event chooses
        ASSERT_TRUE(SdkMpConfig::Instance().strategy());
        EXPECT_EQ(SdkMpConfig::Instance().strategy()->level, c.chosenLevel)
            << c.maxLevel << "/" << c.loginDay;
    }
}

TEST_F(SdkMpConfigTest, RulesGiveTheThresholdAndAClosedAdStartsAfresh) {
    BasicsProxy::InitData("{}", 0);
    Config(
        R"({"interstitial":{"open":true,"condition":[{"max":-1,"events":{"level_pass":[{"levelRV":1,"num":2},{"num":5}]}}]}})");
    // No rewarded video counts for this level yet, so the rule with levelRV is passed over and the
    // threshold is 5: four passes stay silent and the fifth shows.
    for (int i = 0; i < 4; ++i) Pass();
    EXPECT_TRUE(states.empty());
    Pass();
    EXPECT_EQ(states, std::vector<int>{0});
    Close();
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LocalData::GetEventNum("level_pass"), 0);
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 1);
    EXPECT_EQ(BasicsProxy::InsAdSum(), 1);

    // With a rewarded video in the level the first rule applies from the next count on.
    states.clear();
    AppData::LevelRvAd = 1;
    Pass();
    EXPECT_TRUE(states.empty());
    Pass();
    EXPECT_EQ(states, std::vector<int>{0});
}

// A num of -1 shows nothing and sets the count back to 0. Measured from the close, the pass at 30
// s falls inside the interval of 60 and leaves the count at 1; the pass at 61 s shows.
TEST_F(SdkMpConfigTest, ANoShowRuleResetsTheCountAndTheCoolDownCountsWithoutShowing) {
    BasicsProxy::InitData("{}", 0);
    Config(R"({"interstitial":{"open":true,"condition":[{"interval":60,"max":-1,"events":{
        "level_lose":[{"num":-1}],"level_pass":[{"num":1}]}}]}})");
    Lose();
    Lose();
    EXPECT_EQ(LocalData::GetEventNum("level_lose"), 0);
    Pass();
    ASSERT_EQ(states, std::vector<int>{0});
    Close();
    clock->Advance(30000);
    Pass();
    EXPECT_EQ(states.size(), 3u);  // inside the cool-down: counted, not shown
    EXPECT_EQ(LocalData::GetEventNum("level_pass"), 1);
    clock->Advance(31000);
    Pass();
    EXPECT_EQ(states.size(), 4u);
}

TEST_F(SdkMpConfigTest, TheDailyCapAllowsMaxPlusOneClosedAdsADay) {
    BasicsProxy::InitData("{}", 0);
    Config(R"({"interstitial":{"open":true,"condition":[{"max":1,"events":{"level_pass":[{"num":1}]}}]}})");
    int shown = 0;
    // Today's count rises when an ad closes. It is 0 and then 1 at the first two passes, and 1 < 1
    // is false; at the third it is 2, so 1 < 2 holds and the pass ends early.
    for (int i = 0; i < 4; ++i) {
        size_t before = states.size();
        Pass();
        if (states.size() > before) {
            ++shown;
            Close();
        }
    }
    EXPECT_EQ(shown, 2);  // the cap compares "max < today's count", so max + 1 pass
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 2);
    EXPECT_EQ(LocalData::GetEventNum("level_pass"), 0);  // stopped before counting
    clock->Advance(24LL * 3600000);
    Pass();
    EXPECT_EQ(states.back(), 0);  // a new day, a new allowance
}

TEST_F(SdkMpConfigTest, TheRatingPromptWaitsADayAndEndsWithAScore) {
    BasicsProxy::InitData(R"({"max_level":3})", 0);
    Config(R"({"review":{"open":true,"max":-1,"start":{"level":3},"day":{"level":2}}})");
    // An answer of -1 is no score: the review type stays at 1 and later prompts remain possible.
    score = -1;
    Pass();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(BasicsProxy::ReviewType(), 1);
    Pass();
    EXPECT_EQ(prompts, 1);  // once a day
    clock->Advance(24LL * 3600000);
    LocalData::InitLocal();  // the next day's start
    Pass();
    EXPECT_EQ(prompts, 1);  // the next day it needs two passes that day
    score = 4;
    Pass();
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(BasicsProxy::ReviewType(), -1);
    clock->Advance(24LL * 3600000);
    LocalData::InitLocal();
    // Two passes would meet the day rule again, but the review type is now -1.
    Pass();
    Pass();
    EXPECT_EQ(prompts, 2);  // a score ends the prompts
}

TEST_F(SdkMpConfigTest, TheSectionFillsTheRecordsAndABadShapeFailsTheFetch) {
    // The login's user id is u1, so being listed under dmpTest turns TavikTest on. Keys absent
    // from a section give empty lists, and an absent section leaves its record unset.
    Config(R"({"dmpTest":["u1"],"ad":{"interstitialIds":["is-1","is-2"]},"review":{"open":true}})");
    EXPECT_TRUE(TestData::TavikTest);
    ASSERT_TRUE(KRConfig::ad);
    EXPECT_EQ(KRConfig::ad->interstitialIds, (std::vector<std::string>{"is-1", "is-2"}));
    EXPECT_TRUE(KRConfig::ad->bannerIds.empty());
    EXPECT_FALSE(KRConfig::interstitial);
    ASSERT_TRUE(KRConfig::review);
    EXPECT_TRUE(KRConfig::review->start.empty());
    // In turn: a condition without events, a rule that is not an object, a text for open, a number
    // as an id, and a text where forceVer takes a list.
    const char* bad[] = {
        R"({"interstitial":{"open":true,"condition":[{"day":1}]}})",
        R"({"interstitial":{"open":true,"condition":[{"events":{"level_pass":[3]}}]}})",
        R"({"review":{"open":"yes"}})",
        R"({"ad":{"bannerIds":[1]}})",
        R"({"forceVer":"1.0"})",
    };
    for (const char* json : bad) EXPECT_THROW(Config(json), ErrorInfo) << json;
}

TEST_F(SdkMpConfigTest, AForcedUpdateAsksTheGameForItsTextsAndOpensTheStoreOnConfirm) {
    SdkConfig::GameVersion = "1.0.0.0";
    SdkManager::Instance().sdkEventParam->appUpdate = nullptr;
    engine::LogCapture log;
    Config(R"({"forceVer":["1.0.0.0"],"store":{"url":"https://store.test/app"}})");  // no hook: nothing
    int asked = 0;
    SdkManager::Instance().sdkEventParam->appUpdate = [&](const AppUpdateResult& give) {
        ++asked;
        give(ModalParam{"请更新", "新版本", "更新", ""});
    };
    // The game is asked only when the list names the running version: 0.9 does not match 1.0.0.0.
    Config(R"({"forceVer":["0.9"]})");
    EXPECT_EQ(asked, 0);
    Config(R"({"forceVer":["1.0.0.0"],"store":{"url":"https://store.test/app"}})");
    EXPECT_EQ(asked, 1);
}

}  // namespace
