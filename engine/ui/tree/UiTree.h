#pragma once
#include <vector>

#include "engine/ui/tree/UiNode.h"

namespace engine::ui {

// Walks every active canvas and lays it out. The nodes come back to front: canvases by sorting order (nested
// canvases that override sorting apart), then hierarchy order, later siblings on top.
class UiTree {
public:
    static std::vector<UiNode> Collect();
    // The frame's layout pass: places every interface object so that transforms read by other code are current.
    static void Refresh();
};

}  // namespace engine::ui
