#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/components/Shape.h"

namespace engine {

// A unit primitive: triangles whose winding gives the outward normal as cross(b - a, c - a). Every primitive
// fits the unit cube around the origin; a quad lies in the x-y plane.
struct UnitMesh {
    std::vector<Vec3> vertices;
    std::vector<uint16_t> indices;  // three per triangle
    bool doubleSided = false;
};

class MeshLibrary {
public:
    static const UnitMesh& Get(ShapeKind kind);
};

}  // namespace engine
