#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One day of the sign-in. Table "signin".
class ConfigSignin : public ConfigBase<ConfigSignin> {
public:
    static constexpr const char* ClassName = "ConfigSignin";
    static constexpr const char* TableKey = "signin";

    int32_t index = 0;  // sign-in day, equal to the row key
    std::vector<int32_t> awardID;  // award ids the day can give
    std::vector<int32_t> weight;  // weights of the draw among awardID
    int32_t isSp = 0;  // 1 marks a special day

    void readJson(const engine::Json& object);
};

}  // namespace game
