#pragma once
#include <cstdint>

namespace game {

// The mode the level scene plays, set before it loads.
enum class PlayMode : int32_t { None = 0, Normal = 1, Challenge = 2 };

}  // namespace game
