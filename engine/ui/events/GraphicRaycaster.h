#pragma once
#include <vector>

#include "engine/ui/events/RaycastResult.h"
#include "engine/ui/tree/UiNode.h"

namespace engine::ui {

// Which raycast-target graphics lie under a screen point: inside their rect, inside every mask above them,
// not hidden from the pointer by a canvas group, and let through by every raycast filter on the way up.
class GraphicRaycaster {
public:
    // Topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vec2& screenPoint);
    // The topmost element, or none.
    static GameObject* Raycast(const Vec2& screenPoint);
    // Whether one laid-out node takes the point.
    static bool Hits(const UiNode& node, const Vec2& screenPoint);
};

}  // namespace engine::ui
