#include <gtest/gtest.h>

#include <array>
#include <optional>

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

// The race track's sides around the board, in world x and z, from the scene dump: {left, right, near, far}.
std::optional<std::array<double, 4>> TrackSides(const Json& scene) {
    std::array<double, 4> sides{};
    int found = 0;
    for (const auto& o : scene["objects"]) {
        const std::string path = o.value("path", "");
        const Json& p = o["position"];
        if (path == "RaceTrack/EdgeObj4") sides[0] = p.at(0).get<double>(), ++found;
        if (path == "RaceTrack/EdgeObj2") sides[1] = p.at(0).get<double>(), ++found;
        if (path == "RaceTrack/EdgeObj3") sides[2] = p.at(2).get<double>(), ++found;
        if (path == "RaceTrack/EdgeObj1") sides[3] = p.at(2).get<double>(), ++found;
    }
    if (found != 4) return std::nullopt;
    return sides;
}

// Once a level's entry is over, the camera looks at the board: every goose, the patrolling farmer too,
// stands inside the race track and shows on the screen between the top bar and the prop buttons.
TEST_P(BoardView, EveryGooseShowsBetweenTheTopBarAndTheButtons) {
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

    const Json scene = run.Scene();
    const DumpedBoard board = DumpedBoard::From(scene, ui);
    ASSERT_TRUE(board.hasCamera());
    const auto track = TrackSides(scene);
    ASSERT_TRUE(track.has_value()) << "no race track in the scene";
    for (const auto& g : board.geese()) {
        EXPECT_GT(g.position[0], (*track)[0]) << g.kind << " " << g.index << " outside the track";
        EXPECT_LT(g.position[0], (*track)[1]) << g.kind << " " << g.index << " outside the track";
        EXPECT_GT(g.position[2], (*track)[2]) << g.kind << " " << g.index << " outside the track";
        EXPECT_LT(g.position[2], (*track)[3]) << g.kind << " " << g.index << " outside the track";
        const auto at = board.ToScreen(g.position);
        ASSERT_TRUE(at.has_value()) << g.index << " is behind the camera";
        EXPECT_GT((*at)[0], 0.0) << g.kind << " " << g.index;
        EXPECT_LT((*at)[0], width) << g.kind << " " << g.index;
        EXPECT_GT((*at)[1], from) << g.kind << " " << g.index << " under the top bar";
        EXPECT_LT((*at)[1], to) << g.kind << " " << g.index << " under the buttons";
    }
    EXPECT_FALSE(board.geese().empty());
}

// The first level, one of each new mechanic's levels, and the largest boards.
INSTANTIATE_TEST_SUITE_P(Levels, BoardView, ::testing::Values(1, 2, 7, 12, 20, 28, 40),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
