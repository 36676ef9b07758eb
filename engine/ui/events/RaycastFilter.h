#pragma once
#include "engine/core/Transform.h"

namespace engine::ui {

// A component that can turn a pointer away at a screen point: every enabled filter on the element hit and on
// its ancestors (up to the canvas) must let the point through, else the element below is tried.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vec2& screenPoint) const = 0;
};

}  // namespace engine::ui
