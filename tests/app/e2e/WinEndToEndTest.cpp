#include <gtest/gtest.h>

#include "GameRun.h"
#include "LevelWin.h"

namespace e2e {
namespace {

// The game's stored level, or 0 when none is stored yet.
int StoredLevel(const GameRun& run) { return run.Store().value("user_level", 0); }

TEST(WinEndToEnd, FirstRunWinsLevelOneByTappingTheGeeseWhereTheyShow) {
    GameRun run("win1");
    WinTheLevelOnScreen(run, Json::array(), 5.0);
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/WinRankDialog"));
    EXPECT_TRUE(run.Shows("WinRankDialog/bg/btnNext"));
    EXPECT_TRUE(run.Shows("WinRankDialog/bg/scroll/WinRankItem/headIcon"));
    EXPECT_EQ(run.LabelsOverPictures(), std::vector<std::string>{})
        << "heads and tiers show their pictures alone";
    EXPECT_NE(run.Log().find("------level:1"), std::string::npos);
    EXPECT_EQ(StoredLevel(run), 2);
    EXPECT_EQ(run.Store().value("user_isNew", true), false);
}

// From the first start to level three: level 1 is won, the player comes back later to the home screen, its
// start button opens the level reached, that level is won as well, and the next visit opens the one after.
TEST(WinEndToEnd, AReturningPlayerStartsTheReachedLevelFromHomeWinsItAndGoesOn) {
    GameRun run("journey");
    WinTheLevelOnScreen(run, Json::array(), 5.0);
    ASSERT_EQ(StoredLevel(run), 2);

    run.SetNow("2026-12-26T11:00:00Z");
    ASSERT_EQ(run.Play(2.0), 0);
    ASSERT_EQ(run.SceneName(), "Home");
    ASSERT_TRUE(run.Shows("HomeCanvas/panel/btnGame"));

    // The sign-in opens by itself on these visits; the player closes it, then starts.
    const Json start = Json::array(
        {GameRun::Click(0.8, GameRun::kSignInClose), GameRun::Click(1.0, "HomeCanvas/panel/btnGame")});
    WinTheLevelOnScreen(run, start, 6.0);
    EXPECT_NE(run.Log().find("------level:2"), std::string::npos);
    EXPECT_EQ(run.TextOf("NormalModeUI(Clone)/level/txtLevel"), "关卡：1");
    EXPECT_TRUE(run.Shows("Canvas/ui/dialog/WinRankDialog"));
    EXPECT_EQ(StoredLevel(run), 3);

    // The next day the home screen's start button opens level 3.
    run.SetNow("2026-12-27T09:00:00Z");
    ASSERT_EQ(run.Play(3.0, start), 0);
    EXPECT_EQ(run.SceneName(), "Game");
    EXPECT_NE(run.Log().find("------level:3"), std::string::npos);
}

}  // namespace
}  // namespace e2e
