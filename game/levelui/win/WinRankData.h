#pragma once
#include <cstdint>
#include <string>

namespace game {

// One row of the win screen's ranking.
struct WinRankData {
    int32_t idx = 0;   // row number, 1 to 20
    int32_t rank = 0;
    std::string name;
    int32_t head = 0;  // head picture number
    int32_t level = 0; // levels passed
};

}  // namespace game
