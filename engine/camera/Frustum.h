#pragma once
#include <array>

#include "engine/camera/Plane.h"
#include "engine/physics/Bounds.h"

namespace engine {

// Tests against a camera's six frustum planes (normals pointing inside).
class Frustum {
public:
    // True when the box is inside or crosses the frustum; false only when it lies wholly outside one plane.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace engine
