#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One rank tier; tiers stand from the lowest threshold to the highest. Table "rank".
class ConfigRank : public ConfigBase<ConfigRank> {
public:
    static constexpr const char* ClassName = "ConfigRank";
    static constexpr const char* TableKey = "rank";

    int32_t ID = 0;  // tier id, equal to the row key
    std::string name;  // tier name
    int32_t level = 0;  // lowest player level of the tier

    void readJson(const engine::Json& object);
};

}  // namespace game
