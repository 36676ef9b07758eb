#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fruitgen/model/FruitLayout.h"
#include "tools/levelgen/solve/Schedule.h"

namespace fruitgen {

// Searches the taps that clear a fruit board by the mode's rules, depth first with a memory of the
// boards seen and a node limit. Countdowns run from the first tap; a countdown goose must be on the track
// the schedule's margin before its count runs out. Bombs never blow up on the way.
class FruitSolver {
  public:
    struct TapStep {
        int piece = 0;      // layout index of the tapped goose
        int cell = 0;       // where it stood
        double time = 0.0;  // seconds after the first tap
        bool left = false;  // it reached the track
    };
    struct Result {
        bool solved = false;
        bool limitReached = false;
        int nodes = 0;
        std::vector<TapStep> steps;
    };

    explicit FruitSolver(levelgen::Schedule schedule = {}, int nodeLimit = 200000)
        : schedule_(schedule), nodeLimit_(nodeLimit) {}

    Result Solve(const FruitLayout& layout) const;
    // Fixed movement steps a run of cells takes on a board of that scale (25 units a second).
    static int RunSteps(int cells, float lvProp);

  private:
    levelgen::Schedule schedule_;
    int nodeLimit_;
};

}  // namespace fruitgen
