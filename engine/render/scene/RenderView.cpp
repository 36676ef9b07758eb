/*
 * Builds views and projects camera-space points by scaling x and y with the pixels per unit at
 * their depth.
 */
#include "engine/render/scene/RenderView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

RenderView RenderView::LookFrom(const Vec3& position, const Quat& rotation, float fieldOfView, float width,
                                float height) {
    RenderView v;
    v.position = position;
    v.fieldOfView = fieldOfView;
    v.width = width;
    v.height = height;
    // Rotates first, then moves; the inverse takes world points to the camera.
    Mat4 cameraToWorld = glm::translate(Mat4(1.f), position) * glm::mat4_cast(rotation);
    v.worldToCamera = glm::inverse(cameraToWorld);
    return v;
}

float RenderView::PixelsPerUnit(float depth) const {
    if (orthographic) return orthographicSize > 0.f ? height * 0.5f / orthographicSize : 0.f;
    float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Keeps the divisor positive at or behind the camera. Height 1000, 90 degrees and depth 10
    // give 500 / 10 = 50.
    float d = std::max(depth, 1e-4f);
    return halfTan > 0.f ? height * 0.5f / (d * halfTan) : 0.f;
}

Vec3 RenderView::CameraToScreen(const Vec3& cam) const {
    float ppu = PixelsPerUnit(cam.z);
    return {width * 0.5f + cam.x * ppu, height * 0.5f + cam.y * ppu, cam.z};
}

}  // namespace engine
