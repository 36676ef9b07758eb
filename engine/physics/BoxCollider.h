#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around center, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vec3 center{0.f};
    Vec3 size{1.f};

    void ReadFields(const FieldReader& f) override;
    void ObjectSphere(const Vec3& ownScale, Vec3& c, float& radius) const override;
    bool Intersect(const Mat4& world, const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds(const Mat4& world) const override;
};

}  // namespace engine
