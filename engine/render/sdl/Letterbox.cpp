#include "engine/render/sdl/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(const Vec2& window, const Vec2& logical) {
    Letterbox b;
    b.logical = logical;
    if (logical.x <= 0.f || logical.y <= 0.f || window.x <= 0.f || window.y <= 0.f) return b;
    b.scale = std::min(window.x / logical.x, window.y / logical.y);
    b.offset = (window - logical * b.scale) * 0.5f;
    return b;
}

Vec2 Letterbox::WindowToScreen(const Vec2& windowPoint) const {
    Vec2 raster = scale > 0.f ? (windowPoint - offset) / scale : windowPoint;
    return {raster.x, logical.y - raster.y};
}

}  // namespace engine
