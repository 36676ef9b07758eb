/*
 * Holds one challenge day's numbers as a plain value with JSON conversions.
 */
#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Json.h"

namespace game {

// The daily-challenge day. enterLevelCounts is always present; empty stands for absent.
struct DailyChallengeDayVo {
    int32_t freeNum = 0;
    int32_t shareNum = 0;
    int32_t challengeNum = 0;
    int32_t successIdx = 0;
    int32_t extraNum = 0;
    int32_t cType = 0;
    int32_t levelGroup = 0;
    int32_t themeID = 0;
    int32_t awardID = 0;
    int32_t passRate = 0;
    std::map<int32_t, int32_t> enterLevelCounts;
    // Compares every field, the map included; a new field joins the comparison by itself but must
    // be added to both JSON functions by hand.
    bool operator==(const DailyChallengeDayVo&) const = default;
};

void to_json(engine::Json& j, const DailyChallengeDayVo& v);
void from_json(const engine::Json& j, DailyChallengeDayVo& v);

}  // namespace game
