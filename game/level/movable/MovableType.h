#pragma once
#include <cstdint>

namespace game {

// Kinds of board pieces.
enum class MovableType : int32_t {
    Normal = 0,
    Bomb = 1,
    Time = 2,
    Elephant = 3,
    Rebound = 4,
    Farmer = 5,
    Cloud = 6,
    LongGoose = 7,
    Eggshell = 8,
    Switch = 9,
};

// Skin id of a goose (2001 the plain goose).
using SkinType = int32_t;

}  // namespace game
