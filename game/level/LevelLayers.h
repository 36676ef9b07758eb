#pragma once
#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace game {

// Physics layers of the board. Goose probes see pieces and the race-track edges; taps see pieces and
// clouds, so a cloud over a goose takes the tap.
struct LevelLayers {
    static constexpr int Movable = 8;
    static constexpr int RaceEdge = 9;
    static constexpr int Cloud = 10;

    static constexpr int32_t ProbeMask = engine::LayerMask::Bit(Movable) | engine::LayerMask::Bit(RaceEdge);
    static constexpr int32_t TapMask = engine::LayerMask::Bit(Movable) | engine::LayerMask::Bit(Cloud);
};

}  // namespace game
