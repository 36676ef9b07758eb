#pragma once
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/platform/GameClubDataByType.h"

namespace game {

// The game-club data of a mini-game platform.
struct GameClubData {
    std::vector<GameClubDataByType> dataList;
    engine::Json watermark;
};

}  // namespace game
