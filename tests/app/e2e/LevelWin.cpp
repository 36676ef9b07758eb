#include "LevelWin.h"

#include <gtest/gtest.h>

#include "DumpedBoard.h"

namespace e2e {

// Plays the level on screen to its win: one run to see where the geese stand once the entry is over,
// then, from the same start, a run that taps them in a free order. The data directory is put back after
// the first run, so the second one starts from the same state.
void WinTheLevelOnScreen(GameRun& run, const Json& lead, double entryEnd) {
    run.SaveData();
    ASSERT_EQ(run.Play(entryEnd, lead), 0);
    ASSERT_EQ(run.SceneName(), "Game");
    const DumpedBoard board = DumpedBoard::From(run.Scene(), run.Ui());
    ASSERT_TRUE(board.hasCamera());
    ASSERT_FALSE(board.geese().empty());
    for (const auto& g : board.geese()) ASSERT_FALSE(g.moving) << "the entry is over: " << g.index;
    const auto taps = board.WinningTaps(entryEnd, 2.0);
    ASSERT_TRUE(taps.has_value()) << "no free order from the dump";
    run.RestoreData();

    Json script = lead;
    for (const auto& t : *taps) script.push_back(t);
    // Two seconds for the last goose to leave, half a second to the win screen, and its opening.
    ASSERT_EQ(run.Play(script.back()["time"].get<double>() + 4.0, script), 0);
}

}  // namespace e2e
