#pragma once
#include "engine/core/Transform.h"
#include "engine/physics/Ray.h"

namespace engine {

// The points p with dot(normal, p) + distance = 0; the normal's side is positive.
struct Plane {
    Vec3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;

    Plane() = default;
    // The normal is normalised; a zero normal gives a plane that nothing crosses.
    Plane(const Vec3& n, float d);
    Plane(const Vec3& n, const Vec3& point);

    float GetDistanceToPoint(const Vec3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const Vec3& p) const { return GetDistanceToPoint(p) > 0.f; }
    Vec3 ClosestPointOnPlane(const Vec3& p) const { return p - normal * GetDistanceToPoint(p); }
    // True when the ray crosses the plane ahead of its origin; enter is the distance along the ray
    // (negative when the plane lies behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
