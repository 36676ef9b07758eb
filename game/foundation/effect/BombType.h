#pragma once
#include <cstdint>

namespace game {

// Fuse stages of the bomb and countdown geese.
enum class BombType : int32_t { None = 0, Fire = 1, Smoke = 2, Bomb = 3 };

}  // namespace game
