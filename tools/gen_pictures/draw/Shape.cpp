/*
 * Builds shapes as distance functions that capture their numbers by value, so a shape can be
 * copied, grown or clipped and outlive the ones it came from.
 */
#include "tools/gen_pictures/draw/Shape.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Shape Shape::Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }};
}

Shape Shape::Ellipse(float cx, float cy, float rx, float ry) {
    return {[=](float x, float y) {
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        // Exact along the shorter axis only. With radii 72 and 28, Grown(4) adds 4 pixels at the
        // top but 72 * 4 / 28 = 10.3 at the sides.
        return (k - 1.f) * std::min(rx, ry);
    }};
}

Shape Shape::Capsule(float x0, float y0, float x1, float y1, float r) {
    return {[=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float len2 = dx * dx + dy * dy;
        // The nearest point on the segment; a segment of no length acts as a circle.
        const float t = len2 > 0.f ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.f, 1.f) : 0.f;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - r;
    }};
}

Shape Shape::RoundRect(float x, float y, float w, float h, float radius) {
    const float rad = std::min({radius, w / 2.f, h / 2.f});
    const float cx = x + w / 2.f, cy = y + h / 2.f;
    const float hx = w / 2.f - rad, hy = h / 2.f - rad;
    return {[=](float px, float py) {
        const float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
        // The first term measures outside, round the corners; the second is negative inside.
        return outside + std::min(std::max(qx, qy), 0.f) - rad;
    }};
}

Shape Shape::Grown(float by) const {
    auto d = distance;
    return {[d, by](float x, float y) { return d(x, y) - by; }};
}

Shape Shape::Within(const Shape& clip) const {
    auto d = distance;
    auto c = clip.distance;
    return {[d, c](float x, float y) { return std::max(d(x, y), c(x, y)); }};
}

}  // namespace pictures
