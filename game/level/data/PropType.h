#pragma once
#include <cstdint>

namespace game {

// The prop selected in a level; the numbers are the props' item ids.
enum class PropType : int32_t { None = 0, TurnOut = 2, Remove = 3, Shuffle = 4 };

}  // namespace game
