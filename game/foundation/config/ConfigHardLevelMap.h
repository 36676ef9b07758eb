#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"
#include "game/foundation/config/CloudData.h"
#include "game/foundation/config/MovableData.h"

namespace game {

// One hard-challenge board layout, shaped like ConfigLevelMap; its two lists start empty. Table "hardLevelMap".
class ConfigHardLevelMap : public ConfigBase<ConfigHardLevelMap> {
public:
    static constexpr const char* ClassName = "ConfigHardLevelMap";
    static constexpr const char* TableKey = "hardLevelMap";

    std::string name;  // layout name; carried
    glm::vec3 position{0.f};  // carried
    std::vector<MovableData> movables;  // the geese in placement order
    std::vector<CloudData> clouds;  // the clouds

    void readJson(const engine::Json& object);
};

}  // namespace game
