/*
 * Projects a board point to script pixels in three stages: the frame places it in the world, the
 * camera pose projects it, and the vertical axis is flipped. The last step is needed because the
 * projection counts y from the bottom.
 */
#include "tools/levelgen/script/ScreenMapper.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace levelgen {

glm::vec3 ScreenMapper::WorldToScreen(const glm::vec3& world) const {
    const glm::quat q = engine::QuatFromEuler(pose_.euler);
    const glm::vec3 cam = glm::inverse(q) * (world - pose_.position);
    const float fov = std::clamp(pose_.fieldOfView, 1e-3f, 179.9f);
    // Avoids a division by zero for a point level with the camera; the returned depth is still the
    // real one.
    const float z = std::fabs(cam.z) < 1e-5f ? 1e-5f : cam.z;
    // At 90 degrees and depth 10 halfH is 10, so cam.y 5 lands at 1000.5 of 1334 pixels, or 333.5
    // from the top.
    const float halfH = std::tan(glm::radians(fov) * 0.5f) * z;
    const float w = static_cast<float>(pose_.width), h = static_cast<float>(pose_.height);
    const float halfW = halfH * (w / h);
    return {(cam.x / halfW + 1.f) * 0.5f * w, (cam.y / halfH + 1.f) * 0.5f * h, cam.z};
}

glm::vec2 ScreenMapper::WorldToScript(const glm::vec3& world) const {
    const glm::vec3 s = WorldToScreen(world);
    return {s.x, static_cast<float>(pose_.height) - s.y};
}

glm::vec2 ScreenMapper::BoardToScript(const glm::vec2& board, float height) const {
    const glm::vec2 g = frame_.ToWorld(board);
    return WorldToScript({g.x, height, g.y});
}

}  // namespace levelgen
