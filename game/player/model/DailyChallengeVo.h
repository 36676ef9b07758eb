#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// The daily-challenge period. Lists and maps are always present; empty stands for absent.
struct DailyChallengeVo {
    int32_t successNum = 0;  // the win streak
    int32_t guideStep = 0;
    int64_t startTime = 0;   // unix seconds (UTC) at which the period began
    int32_t typeIdx = 0;     // index of the period's kind in ConfigPublic::challengeType
    int32_t themeAwardIdx = 0;
    std::vector<int32_t> initThemeList;
    std::map<int32_t, std::vector<int32_t>> passGroupRecords;
    std::map<int32_t, std::vector<int32_t>> groupRecords;
    std::map<int32_t, std::vector<int32_t>> getAwardRecords;
    std::map<int32_t, std::map<int32_t, int32_t>> PassGroupCounts;
    bool operator==(const DailyChallengeVo&) const = default;
};

void to_json(engine::Json& j, const DailyChallengeVo& v);
void from_json(const engine::Json& j, DailyChallengeVo& v);

}  // namespace game
