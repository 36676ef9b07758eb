#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One award. Table "award".
class ConfigAward : public ConfigBase<ConfigAward> {
public:
    static constexpr const char* ClassName = "ConfigAward";
    static constexpr const char* TableKey = "award";

    int32_t awardId = 0;  // award id, equal to the row key
    std::string name;  // name shown with the award
    int32_t type = 0;  // the AwardType; 9 is the no-ad ticket
    int32_t param = 0;  // what it grants: skin, trail, clothes or item id
    int32_t num = 0;  // how many are granted

    void readJson(const engine::Json& object);
};

}  // namespace game
