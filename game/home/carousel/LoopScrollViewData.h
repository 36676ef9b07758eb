#pragma once
#include "engine/core/Transform.h"

namespace game {

// One place of the background carousel's row: its draw order, its anchored position, and the height an
// item takes when it moves there.
struct LoopScrollViewData {
    int SiblingIndex = 0;
    engine::Vec3 AnchorPosition3D{0.f};
    float YOffset = 0.f;

    LoopScrollViewData() = default;
    LoopScrollViewData(int siblingIndex, engine::Vec3 anchorPosition3D, float yOffset)
        : SiblingIndex(siblingIndex), AnchorPosition3D(anchorPosition3D), YOffset(yOffset) {}
};

}  // namespace game
