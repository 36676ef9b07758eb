#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "LevelWin.h"

namespace e2e {
namespace {

const std::string kOpen = "HomeCanvas/btnWinRank";
const std::string kClose = "Canvas/ui/dialog/WinRankDialog/bg/btnBack";
const std::string kOwnRank = "WinRankDialog/bg/scroll/WinRankItem/rankLab";

int StoredRank(const GameRun& run) { return run.Store().value("user_rank", 0); }

// The home screen's ranking button, tapped three times with the dialog closed in between.
void OpenTheRankingThreeTimes(GameRun& run) {
    const Json script =
        Json::array({GameRun::Click(1.0, kOpen), GameRun::Click(3.0, kClose), GameRun::Click(4.0, kOpen),
                     GameRun::Click(6.0, kClose), GameRun::Click(7.0, kOpen)});
    ASSERT_EQ(run.Play(9.0, script), 0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/WinRankDialog"));
}

// Opened from home, the ranking shows the player's stored rank each time and leaves it as it was.
TEST(RankFromHomeEndToEnd, OpeningTheRankingThreeTimesKeepsTheStoredRank) {
    GameRun run("rankhome");
    run.WritePlayer(8, {{"rank", 9782}});
    OpenTheRankingThreeTimes(run);
    EXPECT_EQ(run.TextOf(kOwnRank), "9782");
    EXPECT_FALSE(run.Shows("WinRankDialog/bg/gold"));
    EXPECT_EQ(StoredRank(run), 9782);
}

// A level won by taps raises the stored rank once, to the rank its ranking shows; the ranking opened from
// home afterwards shows that rank and keeps it.
TEST(RankFromHomeEndToEnd, AWonLevelRaisesTheRankOnceAndHomeKeepsIt) {
    GameRun run("rankwin");
    run.WritePlayer(2, {{"rank", 9782}});
    WinTheLevelOnScreen(run, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")}), 6.0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/WinRankDialog"));
    EXPECT_TRUE(run.Shows("WinRankDialog/bg/gold")) << "a win shows its coins";
    // The level's bar promised the rise the win stores.
    const std::string rise = run.TextOf("NormalModeUI(Clone)/rankUp/rankCon/rankLab");
    ASSERT_FALSE(rise.empty());
    const int won = StoredRank(run);
    EXPECT_EQ(won, 9782 - std::stoi(rise)) << "raised once by the promised rise";
    EXPECT_LT(won, 9782) << "the win raises the rank";
    EXPECT_GT(won, 0);
    EXPECT_EQ(run.TextOf(kOwnRank), std::to_string(won)) << "the stored rank is the one the win shows";

    run.SetNow("2026-12-26T11:00:00Z");
    OpenTheRankingThreeTimes(run);
    EXPECT_EQ(run.TextOf(kOwnRank), std::to_string(won));
    EXPECT_FALSE(run.Shows("WinRankDialog/bg/gold"));
    EXPECT_EQ(StoredRank(run), won) << "the ranking from home raises nothing";
}

}  // namespace
}  // namespace e2e
