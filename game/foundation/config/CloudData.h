#pragma once
#include <cstdint>

#include "engine/core/Json.h"

namespace game {

// One cloud of a layout; the level state copies it before changing it.
struct CloudData {
    int32_t index = 0;  // the board cell it covers
    int32_t count = 0;  // geese that must leave before it clears

    void readJson(const engine::Json& object);
};

}  // namespace game
