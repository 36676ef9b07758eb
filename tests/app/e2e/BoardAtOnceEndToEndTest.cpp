#include <gtest/gtest.h>

#include <fstream>

#include "DumpedBoard.h"
#include "GameRun.h"

namespace e2e {
namespace {

size_t LayoutGeese(const std::string& layout) {
    std::ifstream in(std::string(VANDRA_SOURCE_DIR) + "/content/Assets/Config/levelMap.json");
    const Json table = Json::parse(in);
    return table["levelMap"][layout]["movables"].size();
}

// The biggest shipped board is all there a second after the start tap, while its entry flight is still
// under way, not goose by goose over seconds.
TEST(BoardAtOnceEndToEnd, TheBiggestBoardStandsWholeASecondAfterTheStartTap) {
    const size_t want = LayoutGeese("40");
    ASSERT_GE(want, 100u);
    GameRun run("board_at_once");
    run.WriteReturningPlayer(40);
    ASSERT_EQ(run.Play(2.0, Json::array({GameRun::Click(1.0, "HomeCanvas/panel/btnGame")})), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    EXPECT_EQ(board.geese().size(), want);
}

}  // namespace
}  // namespace e2e
