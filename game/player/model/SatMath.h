/*
 * Adds in 64 bits, where two 32-bit values cannot overflow, then clamps: 2147483647 + 1 stays
 * 2147483647.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Counters saturate instead of overflowing.
inline int32_t SatAdd(int32_t a, int32_t b) {
    const int64_t r = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace game
