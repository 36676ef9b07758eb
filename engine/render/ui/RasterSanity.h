#pragma once
#include <cmath>

#include "engine/render/ui/UiDrawList.h"

namespace engine {

// Rasterisers work in integers: interface pieces placed absurdly far off (or at no number at all) are
// skipped rather than handed over.
struct RasterSanity {
    static constexpr float kFarthest = 1e6f;
    static bool Sane(float v) { return std::isfinite(v) && std::abs(v) < kFarthest; }
    static bool Sane(const Vec2& p) { return Sane(p.x) && Sane(p.y); }
    static bool Sane(const RasterRect& r) { return Sane(r.x) && Sane(r.y) && Sane(r.w) && Sane(r.h); }
    // Geometry whose points are sane and whose indices name its own vertices.
    static bool Sane(const UiDrawItem& item) {
        for (const auto& v : item.vertices)
            if (!Sane(v.position)) return false;
        const int n = static_cast<int>(item.vertices.size());
        for (int i : item.indices)
            if (i < 0 || i >= n) return false;
        return true;
    }
};

}  // namespace engine
