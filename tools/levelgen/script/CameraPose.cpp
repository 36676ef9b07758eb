/*
 * Supplies the two camera poses and reads the field of view for them from a camera template. The
 * search walks the whole JSON tree, and a missing file, a failed parse or an unusable angle ends
 * in 60 degrees.
 */
#include "tools/levelgen/script/CameraPose.h"

#include <fstream>

#include "engine/core/Json.h"

namespace levelgen {

// The poses of the level camera behaviour (main mode, and the hard challenge's start).
CameraPose CameraPose::MainMode(float fov) {
    CameraPose pose;
    pose.fieldOfView = fov;
    return pose;
}

CameraPose CameraPose::Challenge(float fov) {
    CameraPose pose;
    pose.position = {-2.7f, 120.f, -20.77f};
    pose.euler = {80.f, 8.f, 0.f};
    pose.fieldOfView = fov;
    return pose;
}

namespace {

// Searches depth first and stops at the first match; fov stays untouched when nothing matches. A
// Camera whose fieldOfView is not a number doesn't end the search, which goes on into its
// children.
bool FindFov(const engine::Json& node, float& fov) {
    if (node.is_object()) {
        if (node.value("type", "") == "Camera" && node.contains("fieldOfView") &&
            node["fieldOfView"].is_number()) {
            fov = node["fieldOfView"].get<float>();
            return true;
        }
        for (const auto& [key, value] : node.items())
            if (FindFov(value, fov)) return true;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (FindFov(value, fov)) return true;
    }
    return false;
}

}  // namespace

float CameraPose::TemplateFieldOfView(const std::string& path) {
    float fov = 60.f;
    std::ifstream in(path);
    if (!in) return fov;
    const engine::Json root = engine::Json::parse(in, nullptr, false);
    // Both ends are excluded: 0 would give a view without height, and at 180 the tangent of the
    // half angle has no finite value.
    if (!FindFov(root, fov) || !(fov > 0.f && fov < 180.f)) fov = 60.f;
    return fov;
}

float CameraPose::ShippedFieldOfView() {
    return TemplateFieldOfView(std::string(VANDRA_CONTENT_DIR) + "/Assets/3dScene/GameCamera.json");
}

}  // namespace levelgen
