#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Json.h"

namespace game {

// The seven-day sign-in. receive: 0 nothing taken today, 1 the chosen box taken, 2 everything taken.
struct SignDataType {
    int32_t day = 1;        // from 1; the sign-in is open while day <= 7
    int32_t receive = 0;
    int32_t targetIdx = -1;  // the chosen box, -1 none
    std::vector<int32_t> awardIds;  // the day's award ids, the chosen box's first

    SignDataType() = default;
    explicit SignDataType(int32_t dayNumber) : day(dayNumber) {}
    bool operator==(const SignDataType&) const = default;
};

void to_json(engine::Json& j, const SignDataType& v);
void from_json(const engine::Json& j, SignDataType& v);

}  // namespace game
