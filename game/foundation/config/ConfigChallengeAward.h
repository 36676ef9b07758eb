#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/config/ConfigBase.h"

namespace game {

// One theme award of the daily challenge. Table "challengeAward".
class ConfigChallengeAward : public ConfigBase<ConfigChallengeAward> {
public:
    static constexpr const char* ClassName = "ConfigChallengeAward";
    static constexpr const char* TableKey = "challengeAward";

    int32_t awardId = 0;  // theme id, equal to the row key
    std::string name;  // theme name
    std::vector<int32_t> param;  // award ids of the prizes, in the order shown
    std::vector<std::string> speDays;  // special dates: the day meant, then the end of the window; empty for an ordinary theme
    int32_t isLoop = 0;  // 1 keeps an ordinary theme in the rotation
    int32_t lookSuit = 0;  // 22 marks a theme that pays challenge coins
    int32_t lookSuitParam = 0;  // read by no rule
    int32_t lookAction = 0;  // id added after the prizes to the entry figure's outfit

    void readJson(const engine::Json& object);
};

}  // namespace game
