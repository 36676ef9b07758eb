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

// One main-mode board layout; its two lists start empty. Table "levelMap".
class ConfigLevelMap : public ConfigBase<ConfigLevelMap> {
public:
    static constexpr const char* ClassName = "ConfigLevelMap";
    static constexpr const char* TableKey = "levelMap";

    std::string name;  // layout name; carried
    glm::vec3 position{0.f};  // carried
    std::vector<MovableData> movables;  // the geese in placement order
    std::vector<CloudData> clouds;  // the clouds

    void readJson(const engine::Json& object);
};

}  // namespace game
