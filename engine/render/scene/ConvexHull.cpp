/*
 * Sorts the points, drops duplicates and walks them in both directions, popping corners that do
 * not turn left.
 */
#include "engine/render/scene/ConvexHull.h"

#include <algorithm>

namespace engine {

namespace {
// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    // Monotone chain: lower hull, then upper hull.
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (const auto& p : pts) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.f) --k;
        hull[k++] = p;
    }
    // t protects the lower hull from popping.
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.f) --k;
        hull[k++] = pts[i];
    }
    // The upper walk ends on the starting point again.
    hull.resize(k - 1);
    return hull;
}

}  // namespace engine
