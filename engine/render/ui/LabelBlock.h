#pragma once
#include "engine/render/scene/SceneDrawList.h"
#include "engine/render/ui/UiDrawList.h"

namespace engine {

// A world label as a block of text centred on its projected point, on one line.
inline TextBlock LabelBlock(const ScreenLabel& label) {
    TextBlock b;
    b.runs = {{label.text, label.color, false}};
    b.box = {label.center.x, label.center.y, 0.f, 0.f};
    b.pixelSize = label.pixelHeight;
    b.wrap = false;
    b.outlineColor = label.outlineColor;
    b.outlinePixels = label.outlineWidth;
    return b;
}

}  // namespace engine
