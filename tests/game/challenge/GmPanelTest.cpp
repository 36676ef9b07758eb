/*
 * Presses the debug panel's buttons by calling its methods directly and checks the effect on the
 * player record, the events sent and the shared debug switches. The panel tests are compiled only
 * with VANDRA_DEBUG_TOOLS; other builds get a single test that the component is not registered.
 * GMMgr is a single instance that outlives the panels, so a test that changes its switches or its
 * static handler puts them back before it ends.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "engine/core/ComponentRegistry.h"

#ifdef VANDRA_DEBUG_TOOLS

#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/challenge/debug/GMMgr.h"
#include "game/challenge/debug/GmSetMng.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/platform/AndroidAdAgent.h"
#include "game/level/data/GameDataMng.h"

namespace {

// The player starts at level 5, below the opening level, so no challenge records exist until a
// test raises the level and unlocks them.
class GmPanelTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        Player(5);
        Start();
        panel = engine::GameObject::Create("GmSet")->AddComponent<game::GmSetMng>();
        game::GameDataMng::Ins();  // the level state answers the pause
    }
    // Keeps a reference to the counter in the handler. That works because std::map does not move
    // its entries when others are added, so listening to a second event leaves the first counter
    // valid.
    void Listen(const std::string& event) {
        auto& n = sends[event];
        game::EventMng::addEventListener(event,
                                         game::EventListenerDelegate(this, event, [&n](const game::EventStruct&) { ++n; }));
    }
    game::GmSetMng* panel = nullptr;
    std::map<std::string, int> sends;
};

TEST_F(GmPanelTest, ThePanelShowsInBuildsWithTheToolsUnlessSwitchedOff) {
    EXPECT_TRUE(game::GMMgr::Instance().gmOpened);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Has to be set before the component is added, since the panel decides on its visibility as it
    // comes up. The switch goes back on afterwards for the panels of later tests.
    game::GMMgr::Instance().gmOpened = false;
    auto* hidden = engine::GameObject::Create("GmSet2")->AddComponent<game::GmSetMng>();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    game::GMMgr::Instance().gmOpened = true;
    panel->OnClickGm();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Go by the table, not the names: ClickGmLvUp lowers the level and ClickGmLvDown raises it.
// Lowering also sets awardLevel to one below the new level, so 5 gives level 4 and awardLevel 3,
// while raising leaves awardLevel as it was.
TEST_F(GmPanelTest, LevelButtonsMoveTheLevel) {
    struct Case {
        int level;
        void (game::GmSetMng::*click)();
        int levelAfter;
        int awardLevelAfter;  // -1 unchanged
    } cases[] = {
        {1, &game::GmSetMng::ClickGmLvUp, 1, -1},  // nothing below level 1
        {5, &game::GmSetMng::ClickGmLvUp, 4, 3},
        {2, &game::GmSetMng::ClickGmLvUp, 1, 0},
        {5, &game::GmSetMng::ClickGmLvDown, 6, -1},
        {5, &game::GmSetMng::ClickGmLevel, 6, -1},
    };
    for (const Case& c : cases) {
        um().setLevel(c.level);
        // The 9 is a marker that no case would produce, so an untouched awardLevel can be told
        // from a written one.
        um().setAwardLevel(9);
        game::GameDataMng::Ins().addPlayReport("count", 3);
        (panel->*c.click)();
        EXPECT_EQ(um().level(), c.levelAfter);
        EXPECT_EQ(um().awardLevel(), c.awardLevelAfter < 0 ? 9 : c.awardLevelAfter);
        // Moving to another level clears the play report of the old one. At level 1 nothing moves,
        // so the report is not checked there.
        if (c.levelAfter != c.level) EXPECT_EQ(game::GameDataMng::Ins().getPlayReport("count"), 0);
    }
    // The last case ended on level 6, which shows that the button saves the level.
    Restart();
    EXPECT_EQ(um().level(), 6);
}

// Amounts are compared with what the player had at the start, so the test does not depend on a new
// record's balance.
TEST_F(GmPanelTest, GrantsCoinsEveryAwardAndTheNextSignDay) {
    Listen("UpdateGold");
    const int coins = um().coin();
    panel->ClickAddCoin();
    EXPECT_EQ(um().coin(), coins + 99999);
    EXPECT_EQ(sends["UpdateGold"], 1);

    panel->ClickGetAllReward();  // 50 + 100 coins, hat, items
    EXPECT_EQ(um().coin(), coins + 99999 + 150);
    EXPECT_EQ(um().getItem(103), 1);
    // This button grants award 5 with its full num of 2, whereas one shop purchase of the same
    // award gives 1.
    EXPECT_EQ(um().getItem(2), 2);

    const int day = um().signData().day;
    panel->ClickNextDay();
    EXPECT_EQ(um().signData().day, day + 1);
    EXPECT_EQ(um().signData().receive, 0);

    Restart();
    EXPECT_EQ(um().coin(), coins + 99999 + 150);
    EXPECT_EQ(um().signData().day, day + 1);
}

// The challenge has to be opened first, because the fixture's level 5 player has no period to move
// back. Group 1 was used by the unlock, so planning again gives group 2.
TEST_F(GmPanelTest, TheDayBackButtonReplansTheChallengeAndTellsTheHome) {
    um().setLevel(11);
    um().ChallengeUnlock();
    Listen(game::GmSetMng::kUpdateChallenge);
    panel->ClickChallengeDay();
    EXPECT_EQ(period().startTime, kNow - kDay);
    EXPECT_EQ(day().levelGroup, 2);
    EXPECT_EQ(sends[game::GmSetMng::kUpdateChallenge], 1);
}

// A click reads the toggle's present state and copies it to the switch. The states are set without
// notification, so the change can come only from the click. With no toggle assigned the click
// leaves the switch as it was.
TEST_F(GmPanelTest, SwitchesFollowTheirToggles) {
    auto* skip = engine::GameObject::Create("skip")->AddComponent<engine::ui::Toggle>();
    auto* green = engine::GameObject::Create("green")->AddComponent<engine::ui::Toggle>();
    std::vector<bool> backdrop;
    game::GMMgr::greenBgHandler = [&backdrop](bool on) { backdrop.push_back(on); };
    panel->ClickSwitchSkipLvl();  // no toggle yet: nothing
    EXPECT_TRUE(game::GMMgr::Instance().isOpenSkipLvl);
    panel->gmSwithSkip = skip;
    panel->gmSwithGreenBg = green;
    skip->SetIsOnWithoutNotify(false);
    panel->ClickSwitchSkipLvl();
    EXPECT_FALSE(game::GMMgr::Instance().isOpenSkipLvl);
    green->SetIsOnWithoutNotify(true);
    panel->ClickSwitchGreenBg();
    EXPECT_EQ(backdrop, std::vector<bool>{true});
    // The handler refers to the local backdrop list, so it must be removed before the list goes
    // out of scope.
    game::GMMgr::greenBgHandler = nullptr;
    game::GMMgr::Instance().SetOpenSkipLvl(true);
}

// The level may move only after the video was watched to success: a failed one lifts the pause but
// leaves the player at 5 and reports no win.
TEST_F(GmPanelTest, SkippingByVideo) {
    engine::GameObject::Create("AndroidAdAgent")->AddComponent<game::AndroidAdAgent>();
    Frame();
    struct Case {
        engine::VideoAnswer answer;
        int levelAfter;
    } cases[] = {{engine::VideoAnswer::Fail, 5}, {engine::VideoAnswer::Success, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.answer));
        um().setLevel(5);
        engine::DesktopHostSettings settings;
        settings.video = c.answer;
        // The host takes its video answer from the settings, so the answer is filled in first, and
        // a new host is made for each case.
        engine::DesktopHost host(settings);
        // Without this, LastReport could find an event left over from an earlier case.
        reports.clear();
        panel->ClickSkip();
        EXPECT_TRUE(game::GameDataMng::Ins().IsPause());  // the request pauses the level
        // The answer does not come within the click; these frames give the request time to finish
        // and release the pause.
        Frames(80);
        EXPECT_FALSE(game::GameDataMng::Ins().IsPause());
        EXPECT_EQ(um().level(), c.levelAfter);
        const bool won = c.answer == engine::VideoAnswer::Success;
        EXPECT_EQ(LastReport("level_win") != nullptr, won);
        if (won) {
            EXPECT_EQ(LastReport("level_win")->params["is_skip"], true);
            EXPECT_EQ(LastReport("ad_Click")->params["ad_name"], "跳关");
        }
    }
}

}  // namespace

#else

// Release builds carry no debug panel at all.
TEST(GmPanelAbsentTest, TheDebugPanelIsNotBuiltIn) { EXPECT_FALSE(engine::ComponentRegistry::Has("GmSetMng")); }

#endif
