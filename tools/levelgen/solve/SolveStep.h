#pragma once
#include <cstdint>
#include <string>

#include "tools/levelgen/sim/Action.h"

namespace levelgen {

// One tap of a solution: what is done to which piece, on which of its cells, and when.
struct SolveStep {
    Action action;
    std::string index;   // the piece's layout cell text
    int32_t cell = 0;    // the board cell the tap lands on
    double time = 0.0;   // seconds from the first tap
    int removed = 0;     // geese that left with this tap
    bool clean = false;  // the way was free: no bump
};

}  // namespace levelgen
