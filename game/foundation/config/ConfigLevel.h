#pragma once
#include <cstdint>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One main-mode level. Table "level".
class ConfigLevel : public ConfigBase<ConfigLevel> {
public:
    static constexpr const char* ClassName = "ConfigLevel";
    static constexpr const char* TableKey = "level";

    int32_t level = 0;  // level number, equal to the row key
    int32_t invokeId = 0;  // layout id of the board, a key of "levelMap"
    float lvProp = 0.f;  // board scale factor
    int32_t isRotate = 0;  // 1 turns the board by 45 degrees
    int32_t upTips = 0;  // difficulty notice sent with "PlayDifficultyUp"
    int32_t mechanism = 0;  // goose kind the level introduces, 0 none
    int32_t tips = 0;  // 1 turns on the stuck test
    int32_t lvTarget = 0;  // top-bar tip: 1 rank rise, 2 level award
    int32_t lvAward = 0;  // award id granted on a win in the main sequence, 0 none
    int32_t loopLvAward = 0;  // award id granted instead when played as a looped level, 0 none
    int32_t dynamicsLevel = 0;  // layout id used on the dynamic-level path, 0 none

    void readJson(const engine::Json& object);
};

}  // namespace game
