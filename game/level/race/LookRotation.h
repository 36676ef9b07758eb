#pragma once
#include "engine/core/Transform.h"

namespace game {

// The rotation whose forward (+z) points along dir with y up; dir must not be zero.
inline engine::Quat LookRotation(const engine::Vec3& dir) {
    engine::Vec3 up(0.f, 1.f, 0.f);
    const engine::Vec3 f = glm::normalize(dir);
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = engine::Vec3(0.f, 0.f, 1.f);
    const engine::Vec3 right = glm::normalize(glm::cross(up, f));
    return glm::quat_cast(glm::mat3(right, glm::cross(f, right), f));
}

}  // namespace game
