#include "engine/camera/Frustum.h"

namespace engine {

bool Frustum::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner farthest along the normal.
        float reach = glm::dot(glm::abs(p.normal), bounds.extents);
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.f) return false;
    }
    return true;
}

}  // namespace engine
