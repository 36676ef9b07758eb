/*
 * Builds the matrix from world to GL clip space and the matching conversions for single depths and
 * raster points. ViewProjection and DepthToNdc must keep the same depth formula, or depths from
 * one would not compare with those from the other.
 */
#include "engine/render/gl/GlProjection.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

Mat4 GlProjection::ViewProjection(const RenderView& view) {
    const float aspect = view.height > 0.f ? view.width / view.height : 1.f;
    // Keeps the far plane beyond the near one, so f - n is never zero.
    const float n = view.nearClip, f = std::max(view.farClip, n + 1e-3f);
    Mat4 p(0.f);
    if (view.orthographic) {
        const float size = view.orthographicSize > 0.f ? view.orthographicSize : 1.f;
        p[0][0] = 1.f / (size * aspect);
        p[1][1] = 1.f / size;
        // Depth 0 lands on 0, f on 1 and -f on -1.
        p[2][2] = 1.f / f;
        p[3][3] = 1.f;
    } else {
        const float halfTan = std::tan(glm::radians(view.fieldOfView) * 0.5f);
        p[0][0] = 1.f / (halfTan * aspect);
        p[1][1] = 1.f / halfTan;
        // With n = 1 and f = 3 the terms are 2 and -3: depth 1 gives (2 - 3) / 1 = -1, depth 3
        // gives (6 - 3) / 3 = 1.
        p[2][2] = (f + n) / (f - n);
        p[2][3] = 1.f;
        p[3][2] = -2.f * f * n / (f - n);
    }
    return p * view.worldToCamera;
}

float GlProjection::DepthToNdc(const RenderView& view, float depth) {
    const float n = view.nearClip, f = std::max(view.farClip, n + 1e-3f);
    if (view.orthographic) return depth / f;
    return (f + n) / (f - n) - 2.f * f * n / ((f - n) * std::max(depth, n));
}

Vec2 GlProjection::RasterToNdc(const RenderView& view, const Vec2& raster) {
    // Raster y runs down and NDC y up: in an 800 by 600 view, (200, 150) becomes (-0.5, 0.5).
    return {raster.x / view.width * 2.f - 1.f, 1.f - raster.y / view.height * 2.f};
}

}  // namespace engine
