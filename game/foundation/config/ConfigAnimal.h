#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One goose skin. Table "animal".
class ConfigAnimal : public ConfigBase<ConfigAnimal> {
public:
    static constexpr const char* ClassName = "ConfigAnimal";
    static constexpr const char* TableKey = "animal";

    int32_t animalId = 0;  // skin id, equal to the row key
    std::string name;  // skin name
    std::vector<int32_t> access;  // how it is unlocked: a kind, then its value
    int32_t isBasic = 0;  // 1 marks a basic skin
    int32_t isLook = 0;  // 1 lists it in the skins screen

    void readJson(const engine::Json& object);
};

}  // namespace game
