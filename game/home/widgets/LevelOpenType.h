#pragma once
#include <cstdint>

namespace game {

// The feature a home button's level gate waits for.
enum class LevelOpenType : int32_t { none = 0, rank = 1, clothes = 2, sign = 3, dayTask = 4 };

}  // namespace game
