#pragma once
#include <cstdint>
#include <vector>

namespace levelgen {

// What one action did to the board, once every piece stands again.
struct Outcome {
    bool settled = true;     // the board came to rest within the step limit
    bool ambiguous = false;  // a probe met a farmer's patrol ground: the result depends on the farmer's walk
    bool changed = false;    // anything on the board changed
    int removed = 0;         // geese that left the board
    int toTrack = 0;         // of them, those the race track took (covers count only these)
    int steps = 0;           // movement steps until the board came to rest
    std::vector<int32_t> clearedClouds;  // cells whose cloud ran out with this action
};

}  // namespace levelgen
