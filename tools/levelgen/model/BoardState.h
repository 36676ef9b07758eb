#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/model/Mover.h"

namespace levelgen {

// A cloud still over its cell, with the geese that must leave before it clears.
struct CloudState {
    int32_t index = 0;
    int32_t count = 0;
};

// Everything of a level that changes while it is played: the pieces, the clouds and the outcome.
struct BoardState {
    std::vector<Mover> pieces;  // in layout order, which is also the order the level lists its geese
    std::vector<CloudState> clouds;
    bool countdownStarted = false;
    bool won = false;
    bool failed = false;
    std::string failReason;

    int ListedCount() const;
    bool CellClouded(int32_t cell) const;
    // A digest of what decides the rest of the level (not the time), for the solver's seen set.
    uint64_t Hash() const;
};

}  // namespace levelgen
