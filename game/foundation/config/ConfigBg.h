#pragma once
#include <cstdint>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One level background. Table "bg".
class ConfigBg : public ConfigBase<ConfigBg> {
public:
    static constexpr const char* ClassName = "ConfigBg";
    static constexpr const char* TableKey = "bg";

    int32_t bgId = 0;  // background id, equal to the row key
    int32_t unlockLv = 0;  // player level that unlocks it

    void readJson(const engine::Json& object);
};

}  // namespace game
