#pragma once
#include <cstdint>

namespace game {

// The four ways a piece faces: yaw 0 up (+z), 180 down, 270 left (-x), 90 right (+x).
enum class MoveableFaceType : int32_t { up = 1, down = 2, left = 3, right = 4 };

}  // namespace game
