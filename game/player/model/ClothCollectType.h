#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Json.h"

namespace game {

// The clothes collection. The maps are always present; an empty map stands for an absent one.
struct ClothCollectType {
    int32_t egg = 0;          // eggs of the current stage
    int32_t eggAwardIdx = 0;  // stages paid out so far
    std::map<int32_t, int32_t> partStates;       // clothes id -> 2 once its egg was collected
    std::map<int32_t, int32_t> suitAwardStates;  // suit id -> 2 once its award was taken
    bool operator==(const ClothCollectType&) const = default;
};

void to_json(engine::Json& j, const ClothCollectType& v);
void from_json(const engine::Json& j, ClothCollectType& v);

}  // namespace game
