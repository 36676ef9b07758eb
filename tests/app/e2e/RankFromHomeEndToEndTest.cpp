#include <gtest/gtest.h>

#include "GameRun.h"

namespace e2e {
namespace {

// The home screen's ranking button, tapped three times with the dialog closed in between, shows the
// player's stored rank each time and leaves it as it was.
TEST(RankFromHomeEndToEnd, OpeningTheRankingThreeTimesKeepsTheStoredRank) {
    GameRun run("rankhome");
    run.WritePlayer(8, {{"rank", 9782}});
    const std::string open = "HomeCanvas/btnWinRank";
    const std::string close = "Canvas/ui/dialog/WinRankDialog/bg/btnBack";
    const Json script =
        Json::array({GameRun::Click(1.0, open), GameRun::Click(3.0, close), GameRun::Click(4.0, open),
                     GameRun::Click(6.0, close), GameRun::Click(7.0, open)});
    ASSERT_EQ(run.Play(9.0, script), 0);
    ASSERT_TRUE(run.Shows("Canvas/ui/dialog/WinRankDialog"));
    EXPECT_EQ(run.TextOf("WinRankDialog/bg/scroll/WinRankItem/rankLab"), "9782");
    EXPECT_FALSE(run.Shows("WinRankDialog/bg/gold"));
    EXPECT_EQ(run.Store().value("user_rank", 0), 9782);
}

}  // namespace
}  // namespace e2e
