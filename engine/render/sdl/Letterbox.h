#pragma once
#include "engine/core/Transform.h"

namespace engine {

// The logical screen shown centred in a window of another size, as large as fits, keeping its shape.
struct Letterbox {
    float scale = 1.f;
    Vec2 offset{0.f};  // window point = offset + raster point * scale
    Vec2 logical{750.f, 1334.f};

    static Letterbox Fit(const Vec2& window, const Vec2& logical);
    // Window pixels (origin upper left) to engine screen pixels (origin lower left) of the logical screen.
    Vec2 WindowToScreen(const Vec2& windowPoint) const;
    // Raster point of the logical screen to window pixels.
    Vec2 ToWindow(const Vec2& raster) const { return offset + raster * scale; }
};

}  // namespace engine
