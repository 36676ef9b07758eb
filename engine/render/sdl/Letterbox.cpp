/*
 * Maps between the logical screen and the window through one uniform scale and a centring offset.
 */
#include "engine/render/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(const Vec2& window, const Vec2& logical) {
    Letterbox b;
    b.logical = logical;
    if (logical.x <= 0.f || logical.y <= 0.f || window.x <= 0.f || window.y <= 0.f) return b;
    // The smaller ratio fits both axes: logical 750x1334 in a 1500x1334 window gives min(2, 1) = 1
    // and offset (375, 0).
    b.scale = std::min(window.x / logical.x, window.y / logical.y);
    b.offset = (window - logical * b.scale) * 0.5f;
    return b;
}

Vec2 Letterbox::WindowToScreen(const Vec2& windowPoint) const {
    Vec2 raster = scale > 0.f ? (windowPoint - offset) / scale : windowPoint;
    return {raster.x, logical.y - raster.y};
}

Letterbox::PixelRect Letterbox::ClipToWindow(bool clipped, float x, float y, float w, float h) const {
    float x0 = 0.f, y0 = 0.f, x1 = logical.x, y1 = logical.y;
    if (clipped) {
        x0 = std::max(x0, x);
        y0 = std::max(y0, y);
        x1 = std::min(x1, x + w);
        y1 = std::min(y1, y + h);
    }
    // A clip wholly outside the screen would end before it starts; max turns it into an empty
    // span.
    Vec2 a = ToWindow({x0, y0}), b = ToWindow({std::max(x0, x1), std::max(y0, y1)});
    // Rounds outward so that partly covered pixels stay in: 10.4 to 20.2 becomes x 10, width 11.
    PixelRect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(b.x)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(b.y)) - r.y);
    return r;
}

}  // namespace engine
