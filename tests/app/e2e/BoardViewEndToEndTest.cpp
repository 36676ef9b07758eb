#include <gtest/gtest.h>

#include "DumpedBoard.h"
#include "GameRun.h"

namespace e2e {
namespace {

// Screen rows (pixels from the top) of an interface element of the dump, whose rects count from the bottom.
struct Rows {
    double top = 0, bottom = 0;
};
Rows RowsOf(const Json& element, double screenHeight) {
    const Json& r = element["rect"];
    const double y = r.at(1).get<double>(), h = r.at(3).get<double>();
    return {screenHeight - (y + h), screenHeight - y};
}

class BoardView : public ::testing::TestWithParam<int> {};

// Once a level's entry is over, the camera looks at the board: every goose a player can tap stands on the
// screen between the top bar and the prop buttons.
TEST_P(BoardView, EveryTappableGooseShowsBetweenTheTopBarAndTheButtons) {
    const int level = GetParam();
    GameRun run("view");
    run.WriteReturningPlayer(level);
    ASSERT_EQ(run.Play(15.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    ASSERT_NE(run.Log().find("------level:" + std::to_string(level)), std::string::npos);
    ASSERT_NE(run.Log().find("enterAni  finish"), std::string::npos);

    const Json ui = run.Ui();
    const double width = ui["screen"]["width"].get<double>(), height = ui["screen"]["height"].get<double>();
    const auto bar = run.Elements("GameScene/top/bar");
    const auto buttons = run.Elements("GameScene/btns");
    ASSERT_FALSE(bar.empty());
    ASSERT_FALSE(buttons.empty());
    const double from = RowsOf(bar.front(), height).bottom, to = RowsOf(buttons.front(), height).top;
    ASSERT_LT(from, to);

    const DumpedBoard board = DumpedBoard::From(run.Scene(), ui);
    ASSERT_TRUE(board.hasCamera());
    int tappable = 0;
    for (const auto& g : board.geese()) {
        if (g.kind == "MovableFarmer") continue;  // walks its patrol; no tap reaches it
        ++tappable;
        const auto at = board.ToScreen(g.position);
        ASSERT_TRUE(at.has_value()) << g.index << " is behind the camera";
        EXPECT_GT((*at)[0], 0.0) << g.kind << " " << g.index;
        EXPECT_LT((*at)[0], width) << g.kind << " " << g.index;
        EXPECT_GT((*at)[1], from) << g.kind << " " << g.index << " under the top bar";
        EXPECT_LT((*at)[1], to) << g.kind << " " << g.index << " under the buttons";
    }
    EXPECT_GT(tappable, 0);
}

// The first level, one of each new mechanic's levels, and the largest boards.
INSTANTIATE_TEST_SUITE_P(Levels, BoardView, ::testing::Values(1, 2, 7, 12, 20, 28, 40),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
