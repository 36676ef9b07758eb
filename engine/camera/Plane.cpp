#include "engine/camera/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(const Vec3& n, float d) : normal(Ray::Normalized(n)), distance(d) {
    // Keep the plane where it was when the normal had a length.
    float len = glm::length(n);
    if (len > 0.f && std::isfinite(len)) distance = d / len;
}

Plane::Plane(const Vec3& n, const Vec3& point) : normal(Ray::Normalized(n)), distance(-glm::dot(normal, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = glm::dot(ray.direction, normal);
    float toPlane = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-7f) {
        enter = 0.f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.f;
}

}  // namespace engine
