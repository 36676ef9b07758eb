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
    // Whole window pixels {x, y, w, h} (origin upper left) of a clip in raster coordinates, never beyond the
    // logical screen, so nothing spills into the bars; without a clip, the logical screen.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    PixelRect ClipToWindow(bool clipped, float x, float y, float w, float h) const;
    // Raster point of the logical screen to window pixels.
    Vec2 ToWindow(const Vec2& raster) const { return offset + raster * scale; }
};

}  // namespace engine
