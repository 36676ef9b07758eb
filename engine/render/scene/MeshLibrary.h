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

// The unit primitives, round ones at several levels of detail (0 the finest), chosen by the size a shape
// takes on the screen: a piece a few pixels wide needs few facets to read as round.
class MeshLibrary {
  public:
    static constexpr int kLevels = 6;
    // Smallest screen diameter (pixels) of each level but the coarsest: each level keeps the outline of a
    // round piece within about a pixel of the true circle.
    static constexpr float kLevelDiameters[kLevels - 1] = {96.f, 48.f, 32.f, 16.f, 5.f};

    static const UnitMesh& Get(ShapeKind kind, int level = 0);
    static int LevelFor(float pixelDiameter);
};

}  // namespace engine
