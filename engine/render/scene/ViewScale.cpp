/*
 * Reduces a view to one focal factor at construction, then multiplies by it to project points and
 * estimate on-screen sizes.
 */
#include "engine/render/scene/ViewScale.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

ViewScale::ViewScale(const RenderView& view) : view_(view) {
    if (view.orthographic) {
        // orthographicSize counts as half the view's height in world units: height 1000 and size 5
        // give 100 pixels per unit.
        focal_ = view.orthographicSize > 0.f ? view.height * 0.5f / view.orthographicSize : 0.f;
    } else {
        const float halfTan = std::tan(glm::radians(view.fieldOfView) * 0.5f);
        focal_ = halfTan > 0.f ? view.height * 0.5f / halfTan : 0.f;
    }
}

float ViewScale::PixelsPerUnit(float depth) const {
    // The floor keeps depths at or behind the camera from dividing by zero or mirroring the point.
    return view_.orthographic ? focal_ : focal_ / std::max(depth, 1e-4f);
}

Vec3 ViewScale::CameraToScreen(const Vec3& cam) const {
    const float ppu = PixelsPerUnit(cam.z);
    return {view_.width * 0.5f + cam.x * ppu, view_.height * 0.5f + cam.y * ppu, cam.z};
}

float ViewScale::Diameter(const Mat4& model) const {
    const float extent =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const Vec3 centre = view_.ToCamera(Vec3(model[3]));
    if (!view_.orthographic && centre.z - extent < view_.nearClip) return 1e9f;
    return extent * PixelsPerUnit(centre.z);
}

}  // namespace engine
