#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One invitation gift. Table "gift".
class ConfigGift : public ConfigBase<ConfigGift> {
public:
    static constexpr const char* ClassName = "ConfigGift";
    static constexpr const char* TableKey = "gift";

    int32_t giftId = 0;  // gift id, equal to the row key
    std::string name;  // gift name
    std::string picRes;  // icon name below "Assets/Res/clothes/"
    std::vector<int32_t> param;  // the clothes ids it grants (each also an award id)

    void readJson(const engine::Json& object);
};

}  // namespace game
