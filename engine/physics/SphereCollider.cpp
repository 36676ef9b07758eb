/*
 * Tests rays against a sphere and gives its bounds. Intersect and WorldBounds both place the
 * sphere through WorldSphere, so they agree on its centre and radius, while ObjectSphere applies
 * only the scale passed in.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(SphereCollider, "SphereCollider")

void SphereCollider::ReadFields(const FieldReader& f) {
    center = f.GetVec3("center", center);
    radius = f.Get<float>("radius", radius);
    ShapeChanged();
}

void SphereCollider::ObjectSphere(const Vec3& ownScale, Vec3& c, float& r) const {
    Vec3 s = glm::abs(ownScale);
    c = ownScale * center;
    r = std::abs(radius) * std::max({s.x, s.y, s.z});
}

bool SphereCollider::WorldSphere(const Mat4& world, Vec3& c, float& r) const {
    float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    c = Vec3(world * Vec4(center, 1.f));
    r = std::abs(radius) * scale;
    // A zero, infinite or NaN radius fails here; Intersect then misses and WorldBounds shrinks to
    // a point at the centre.
    return r > 0.f && std::isfinite(r);
}

bool SphereCollider::Intersect(const Mat4& world, const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vec3 c;
    float r;
    if (!WorldSphere(world, c, r)) return false;
    Vec3 oc = ray.origin - c;
    float c2 = glm::dot(oc, oc) - r * r;
    if (c2 < 0.f) return false;  // the origin is inside
    float b = glm::dot(oc, ray.direction);
    // The quadratic's leading factor is left out, so the direction must have unit length. From
    // (0,0,-3) along +z at a unit sphere on the origin: c2 = 8, b = -3, disc = 1, t = 2.
    float disc = b * b - c2;
    if (disc < 0.f) return false;
    float t = -b - std::sqrt(disc);
    // A negative t means the sphere lies behind the origin.
    if (t < 0.f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - c);
    return true;
}

Bounds SphereCollider::WorldBounds(const Mat4& world) const {
    Vec3 c;
    float r;
    if (!WorldSphere(world, c, r)) return Bounds(Vec3(world * Vec4(center, 1.f)), Vec3(0.f));
    return Bounds(c, Vec3(2.f * r));
}

}  // namespace engine
