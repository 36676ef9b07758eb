#pragma once
#include <cstdint>

namespace game {

// One entry of the game-club data.
struct GameClubDataByType {
    int32_t value = 0;
};

}  // namespace game
