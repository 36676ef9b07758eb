#pragma once
#include <cstdint>

namespace game {

// Where a fruit-mode piece is: on the board (standing or running), on the race track, or leaving.
enum class SheepPlaceState : int32_t { Ground = 1, Race = 2, Remove = 3 };

}  // namespace game
