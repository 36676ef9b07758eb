/*
 * Keeps a box as center and half size, and works out its corners from them when asked.
 */
#pragma once
#include "engine/core/Transform.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f};  // half the size

    Bounds() = default;
    // abs keeps the extents from going negative, so FromMinMax gives the same box with its corners
    // swapped.
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(glm::abs(size) * 0.5f) {}
    static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

    Vec3 size() const { return extents * 2.f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(const Vec3& p) const {
        Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Growing 0..2 to take in 5 gives 0..5 on that axis: center 2.5, extent 2.5. A default box is
    // a point at the origin, so growing one keeps the origin inside.
    void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace engine
