#pragma once
#include <cstdint>

#include "engine/core/Json.h"

namespace game {

// Counters over the whole career.
struct CareerDataType {
    int32_t coinCount = 0;     // coins earned
    int32_t moveOutCount = 0;  // geese sent off the board
    bool operator==(const CareerDataType&) const = default;
};

void to_json(engine::Json& j, const CareerDataType& v);
void from_json(const engine::Json& j, CareerDataType& v);

}  // namespace game
