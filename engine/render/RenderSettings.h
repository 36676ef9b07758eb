#pragma once
#include <string>

#include "engine/core/Transform.h"

namespace engine {

// Settings of the drawing back ends.
struct RenderSettings {
    // The interface font: a CJK font from the system's packages (a collection file; face 0 is used).
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr int kLogicalWidth = 750;
    static constexpr int kLogicalHeight = 1334;

    std::string fontPath = kDefaultFontPath;
    int fontFace = 0;
    // Logical size of the screen; a window shows it scaled to fit.
    int width = kLogicalWidth;
    int height = kLogicalHeight;
    std::string windowTitle = "Vandra";
    // Round pieces small on the screen drawn with fewer facets; off draws every piece at its finest.
    bool levelOfDetail = true;
    // Behind everything: a soft sky.
    Vec4 clearColor{0.78f, 0.89f, 0.95f, 1.f};
};

}  // namespace engine
