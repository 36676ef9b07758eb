#pragma once
#include <cstdint>

#include "engine/core/Json.h"

namespace game {

// One piece of a fruit-mode layout.
struct EatSheepObjData {
    int32_t index = 0;  // the board cell
    int32_t objType = 0;  // 1 fruit, 2 goose, 3 countdown goose, 4 bomb goose
    float eulerAngles = 0.f;  // facing in degrees: 0, 90, 180 or 270
    int32_t color = 0;  // colour 1 to 7
    int32_t time = 0;  // bomb collisions or countdown seconds
    int32_t addType = 0;  // cover, an AdditionType
    int32_t addValue = 0;  // the cover's number

    void readJson(const engine::Json& object);
};

}  // namespace game
