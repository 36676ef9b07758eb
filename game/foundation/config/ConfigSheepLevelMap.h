#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"
#include "game/foundation/config/EatSheepObjData.h"

namespace game {

// One fruit-mode board layout. Table "sheepLevelMap".
class ConfigSheepLevelMap : public ConfigBase<ConfigSheepLevelMap> {
public:
    static constexpr const char* ClassName = "ConfigSheepLevelMap";
    static constexpr const char* TableKey = "sheepLevelMap";

    int32_t level = 0;  // carried
    std::string name;  // carried
    float eulerAngles = 0.f;  // carried
    int32_t row = 0;  // carried
    int32_t col = 0;  // carried
    std::vector<EatSheepObjData> objs;  // the pieces of the board

    void readJson(const engine::Json& object);
};

}  // namespace game
