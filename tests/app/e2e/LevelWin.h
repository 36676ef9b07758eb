#pragma once
#include "GameRun.h"

namespace e2e {

// Plays the level on screen to its win: one run to see where the geese stand once the entry is over,
// then, from the same start, a run that taps them in a free order and goes on four seconds past the last
// tap. lead is the script that reaches the level; entryEnd the time the entry is over. Fails the test
// (fatally) when the board cannot be read or won.
void WinTheLevelOnScreen(GameRun& run, const Json& lead, double entryEnd);

}  // namespace e2e
