#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One trail. Table "trailing".
class ConfigTrailing : public ConfigBase<ConfigTrailing> {
public:
    static constexpr const char* ClassName = "ConfigTrailing";
    static constexpr const char* TableKey = "trailing";

    int32_t trailingId = 0;  // trail id, equal to the row key
    std::string name;  // trail name
    int32_t isBasic = 0;  // 1 marks a basic trail
    std::vector<int32_t> access;  // how it is unlocked: a kind, then its value
    int32_t isLook = 0;  // 1 lists it in the skins screen

    void readJson(const engine::Json& object);
};

}  // namespace game
