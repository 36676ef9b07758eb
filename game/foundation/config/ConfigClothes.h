#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One clothes part of the dress-up figure. Table "clothes".
class ConfigClothes : public ConfigBase<ConfigClothes> {
public:
    static constexpr const char* ClassName = "ConfigClothes";
    static constexpr const char* TableKey = "clothes";

    int32_t clothesId = 0;  // clothes id, equal to the row key
    std::string name;  // part name
    int32_t part = 0;  // the slot, a ClothesType (1 to 6)
    int32_t isBasic = 0;  // 1 marks a default part of its slot
    int32_t isRandom = 0;  // 1 puts it in the pool of random clothes awards
    int32_t islook = 0;  // 1 shows it in the collection
    int32_t eggNum = 0;  // eggs the collection gives for it
    std::vector<int32_t> access;  // how it is obtained: a kind, then its value

    void readJson(const engine::Json& object);
};

}  // namespace game
