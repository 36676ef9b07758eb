#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One suit of clothes parts. Table "suit".
class ConfigSuit : public ConfigBase<ConfigSuit> {
public:
    static constexpr const char* ClassName = "ConfigSuit";
    static constexpr const char* TableKey = "suit";

    int32_t suitId = 0;  // suit id, equal to the row key
    std::string name;  // suit name
    int32_t islook = 0;  // 1 shows it in the collection
    std::vector<int32_t> param;  // clothes ids of its parts
    int32_t collectAward = 0;  // award id for completing it

    void readJson(const engine::Json& object);
};

}  // namespace game
