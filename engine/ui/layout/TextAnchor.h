#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// Where content sits inside a box: text in its rect, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
Vec2 AlignmentFactors(TextAnchor a);
const char* ToString(TextAnchor a);
// A name such as "MiddleCenter" or its number; fallback for anything else.
TextAnchor TextAnchorFromJson(const Json& j, TextAnchor fallback);

}  // namespace engine::ui
