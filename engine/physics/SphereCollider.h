#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around center (local space). Its radius grows with the largest axis of the world scale.
class SphereCollider : public Collider {
public:
    Vec3 center{0.f};
    float radius = 0.5f;

    void ReadFields(const FieldReader& f) override;
    void ObjectSphere(const Vec3& ownScale, Vec3& c, float& r) const override;
    bool Intersect(const Mat4& world, const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds(const Mat4& world) const override;

private:
    bool WorldSphere(const Mat4& world, Vec3& c, float& r) const;
};

}  // namespace engine
