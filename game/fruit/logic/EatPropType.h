#pragma once
#include <cstdint>

namespace game {

// The fruit mode's props; the numbers are also their item ids in the player's inventory.
enum class EatPropType : int32_t { None = 0, Remove = 11, Fresh = 12, Eliminate = 13 };

}  // namespace game
