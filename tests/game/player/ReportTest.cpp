/*
 * Checks the analytics events that ReportManager builds and the side effects tied to them. Each
 * builder gathers its own parameters, partly from PlayerHooks, and passes the event to a static
 * sink, where the level and challenge values are added; the fixture's sink stores the result for
 * comparison. Events start either from a direct builder call or from the player record, as when a
 * level is won. Because start-up may send events as well, tests load their state through
 * StartWith, which empties the list afterwards.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/player/report/ReportManager.h"
#include "game/player/sign/DayTaskType.h"

using engine::Json;
using game::ReportManager;

namespace {

class ReportTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        ReportManager::eventSink = [this](const std::string& name, const Json& params) {
            sent.emplace_back(name, params);
        };
        game::PlayerHooks::setPause = [this](bool p) { pauses.push_back(p); };
        // Fixed answers stand in for the level being played, so the expected parameters can be
        // written as constants: schedule 75 and duration 12.5.
        game::PlayerHooks::progress = [] { return 75; };
        game::PlayerHooks::gameTime = [] { return 12.5f; };
        // The two counters get different values, so revive_count (1) and stuck_count (2) cannot be
        // swapped unnoticed.
        game::PlayerHooks::playReportCount = [](const std::string& name) { return name == "revive_count" ? 1 : 2; };
        game::PlayerHooks::curChallengeLevel = [] { return 31; };
    }
    void TearDown() override {
        // The sink captures this fixture and is not one of the PlayerHooks, which the base class
        // clears, so it has to be reset here.
        ReportManager::eventSink = nullptr;
        PlayerTest::TearDown();
    }
    // Loads the given state as a returning player who already logged in today. The login time and
    // the daily task date both match the fixed clock, so no new-day step alters what the test
    // stored. These three keys overwrite any the caller passes. The list is emptied last, after
    // the restart.
    void StartWith(Json entry) {
        entry["user_isNew"] = false;
        entry["user_loginTime"] = kNow;
        entry["user_dayTaskData"] = R"({"date":"2026-12-26"})";
        Stored(entry);
        Restart();
        sent.clear();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, params] : sent) names.push_back(name);
        return names;
    }
    std::vector<std::pair<std::string, Json>> sent;
    std::vector<bool> pauses;
};

// Each builder's parameters, in the order added, then the sink's.
TEST_F(ReportTest, BuildersMakeTheirParameters) {
    // The challenge coin can be loaded from the store, although its setter on the record does not
    // write it there.
    StartWith({{"user_level", 8}, {"user_challengeCoin", 3}});
    auto& rm = ReportManager::Ins();
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* event;
        const char* params;
    };
    const std::vector<Case> cases = {
        {"request", [&] { rm.adRequest("复活"); }, "ad_request",
         R"({"ad_name":"复活","schedule":75,"ad_scene":"关卡","level_id":8,"challenge_coin":3})"},
        {"success", [&] { rm.adSuccess("跳关"); }, "ad_Click",
         R"({"ad_name":"跳关","schedule":75,"ad_scene":"关卡","level_id":8,"challenge_coin":3})"},
        {"win", [&] { rm.level_win(true); }, "level_win",
         R"({"duration":12.5,"revive_count":1,"stuck_count":2,"is_skip":true,"level_id":8,"challenge_coin":3})"},
        {"lose", [&] { rm.level_Lose("爆炸鹅"); }, "level_lose",
         R"({"type":"爆炸鹅","duration":12.5,"revive_count":1,"stuck_count":2,"schedule":75,"level_id":8,"challenge_coin":3})"},
        {"stuck", [&] { rm.level_stuck(); }, "level_stuck",
         R"({"duration":12.5,"schedule":75,"level_id":8,"challenge_coin":3})"},
        {"props", [&] { rm.use_props("挪走", true, false); }, "use_props",
         R"({"is_close":true,"is_use":false,"type":"挪走","schedule":75,"level_id":8,"challenge_coin":3})"},
        {"task", [&] { rm.task_done(101, 1, 3); }, "task_done",
         R"({"id":101,"type":1,"schedule":3,"level_id":8,"challenge_coin":3})"},
        {"sign-in", [&] { rm.signin_done(4); }, "signin_done", R"({"days":4,"level_id":8,"challenge_coin":3})"},
        {"share try", [&] { rm.AddChallengeTimes(1); }, "add_challengeTimes",
         R"({"type":"分享","level_id":8,"challenge_coin":3})"},
        {"video try", [&] { rm.AddChallengeTimes(2); }, "add_challengeTimes",
         R"({"type":"广告","level_id":8,"challenge_coin":3})"},
        {"screen view", [&] { rm.check_dailog_ui("check_home"); }, "check_home", R"({"level_id":8,"challenge_coin":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.build();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, c.event);
        // Comparing the dumped text also checks the order of the parameters, and parsing the
        // expected text first evens out its formatting.
        EXPECT_EQ(sent[0].second.dump(), Json::parse(c.params).dump());
    }
}

TEST_F(ReportTest, InTheChallengeEventsCarryTheChallengeLevelAndScene) {
    struct Case {
        const char* name;
        std::function<bool()> fruit;
        const char* day;
        const char* scene;
    };
    // The level state decides when its hook is set: with true, the scene is the fruit one although
    // the stored cType is 1. Without the hook, the stored cType decides, and 2 means fruit.
    const std::vector<Case> cases = {
        {"hard levels", [] { return false; }, R"({"cType":1})", "高难度"},
        {"fruit kind from the level state", [] { return true; }, R"({"cType":1})", "吃水果"},
        {"fruit kind from today's record", nullptr, R"({"cType":2})", "吃水果"},
    };
    // With this hook on, the event carries challenge_id, here 31 from curChallengeLevel, and the
    // scene names the challenge kind in place of the ordinary level.
    game::PlayerHooks::isChallengeMode = [] { return true; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::PlayerHooks::isFruitChallenge = c.fruit;
        StartWith({{"user_challengeDayData", c.day}});
        ReportManager::Ins().adRequest("羊消除");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second["ad_scene"], c.scene);
        EXPECT_EQ(sent[0].second["challenge_id"], 31);
    }
}

TEST_F(ReportTest, VideosPauseTheLevelAndCountForTheDailyTask) {
    StartWith(Json::object());
    ReportManager::Ins().adRequest("复活");  // no level is being played: it pauses all the same
    EXPECT_EQ(pauses, std::vector<bool>{true});
    ReportManager::Ins().adSuccess("复活");
    ReportManager::Ins().adSuccess("复活");
    // Each success sends its own resume, even when the level is already running again.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(um().GetDayTaskNum(game::DayTaskType::videoSuccess), 2);
    // The count is stored under today's date, so a restart on the same day keeps it.
    Restart();
    EXPECT_EQ(um().GetDayTaskNum(game::DayTaskType::videoSuccess), 2);
}

TEST_F(ReportTest, SkinChangesAreBuiltOnlyWhenTheChoiceChanged) {
    StartWith({{"user_useAnimal", "[2001,2002]"}});
    auto& rm = ReportManager::Ins();
    // The choice loaded at start-up counts as already reported, so switching screens without a
    // change sends nothing.
    rm.change_skin(1);  // as at start-up
    EXPECT_TRUE(sent.empty());
    // The choice is now 2001, 2002 and 2003, but the event lists two names because the basic skin
    // 2001 is left out.
    um().SelectAnimal(2003, 1);
    rm.change_skin(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.dump(),
              Json::parse(R"({"skin_name":["小黄鸭","灰鹅"],"type":"界面切换","level_id":1,"challenge_coin":0})").dump());
    rm.change_skin(1);  // remembered
    EXPECT_EQ(sent.size(), 1u);
    // Kind 2 skips the comparison with the remembered choice and gives a different type text from
    // kind 1.
    rm.change_skin(2);  // from the award pop-up: always
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].second["type"], "结算推荐");
}

TEST_F(ReportTest, OnlyBasicOrUnnamedChoicesBuildNothing) {
    // 2001 and 3001 are the basic skin and trail, and 2004 and 2999 yield no name either. With the
    // name list empty no event is built, even for kind 2, which otherwise always reports.
    StartWith({{"user_useAnimal", "[2001,2004,2999]"}, {"user_useTrailing", "[3001]"}});
    auto& rm = ReportManager::Ins();
    um().SelectTrailing(3001, 1);
    um().SelectAnimal(2001, 1);
    rm.change_skin(2);
    rm.change_trailing(2);
    rm.skin_use();
    rm.trailing_use();
    rm.change_clothes(1);
    EXPECT_TRUE(sent.empty()) << Names().size();
}

TEST_F(ReportTest, TrailAndClothesEventsNameTheNonBasicChoices) {
    StartWith({{"user_useTrailing", "[3001]"}});
    um().SelectTrailing(3002, 1);
    ReportManager::Ins().change_trailing(1);
    um().useClothesId(203);
    ReportManager::Ins().change_clothes(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"change_trailing", "change_clothes"}));
    EXPECT_EQ(sent[0].second["trailing_name"], Json::parse(R"(["彩虹"])"));
    EXPECT_EQ(sent[1].second["clothes_name"], Json::parse(R"(["厨师服"])"));
    EXPECT_EQ(sent[1].second["type"], "界面切换");
}

TEST_F(ReportTest, AWinAndASignInReportThemselves) {
    StartWith({{"user_useAnimal", "[2002]"}, {"user_useTrailing", "[3002]"}});
    um().levelWin(0);
    // The order is part of the check: the win comes first, then the skin and trail in use. Both of
    // those are non-basic here, or their events would be missing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"level_win", "skin_use", "trailing_use"}));
    EXPECT_EQ(sent[0].second["is_skip"], false);
    EXPECT_EQ(sent[0].second["level_id"], 1);  // reported before the level rises
    sent.clear();
    um().receiveSign(1, 0, {1, 5, 9});
    ASSERT_EQ(Names(), std::vector<std::string>{"signin_done"});
    EXPECT_EQ(sent[0].second["days"], 1);
}

}  // namespace
