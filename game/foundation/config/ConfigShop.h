#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One item of the challenge shop. Table "shop".
class ConfigShop : public ConfigBase<ConfigShop> {
public:
    static constexpr const char* ClassName = "ConfigShop";
    static constexpr const char* TableKey = "shop";

    int32_t id = 0;  // item id, equal to the row key
    std::string name;  // item name
    int32_t param = 0;  // award id a purchase grants
    std::vector<int32_t> price;  // [1, 0] a video item, else [kind, challenge coins]
    int32_t limitNum = 0;  // purchases allowed; 999 no limit
    std::vector<std::string> limitTime;  // sale window: first day, last day

    void readJson(const engine::Json& object);
};

}  // namespace game
