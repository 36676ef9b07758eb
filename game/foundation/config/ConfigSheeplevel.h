#pragma once
#include <cstdint>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One level of the fruit mode. Table "sheeplevel".
class ConfigSheeplevel : public ConfigBase<ConfigSheeplevel> {
public:
    static constexpr const char* ClassName = "ConfigSheeplevel";
    static constexpr const char* TableKey = "sheeplevel";

    int32_t level = 0;  // challenge level number, equal to the row key
    int32_t invokeId = 0;  // layout id of the board
    int32_t levelgroup = 0;  // the level group; a challenge day plays one
    float lvProp = 0.f;  // board scale factor
    int32_t isRotate = 0;  // 1 turns the board by 45 degrees
    int32_t upTips = 0;  // difficulty notice
    int32_t tips = 0;  // 1 turns on the stuck test

    void readJson(const engine::Json& object);
};

}  // namespace game
