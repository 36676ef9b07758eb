#pragma once
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// A half-line from origin along a unit direction (a zero direction stays zero and hits nothing).
struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(Normalized(d)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    static Vec3 Normalized(const Vec3& d) {
        float len = glm::length(d);
        return len > 0.f && std::isfinite(len) ? d / len : Vec3(0.f);
    }
};

}  // namespace engine
