// Meshes as the GL road draws them: shared corners, each triangle's last corner carrying its face normal.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/render/gl/GlMeshCache.h"

using namespace engine;

namespace {

// Reads three floats in a row from one corner's record: corner 2 at offset 3 starts at float 2 *
// kVertexFloats + 3. The test takes positions from offset 0 and normals from offset 3.
Vec3 At(const std::vector<float>& v, size_t corner, size_t offset) {
    const size_t i = corner * GlMeshCache::kVertexFloats + offset;
    return {v[i], v[i + 1], v[i + 2]};
}

// The sign follows the order of the corners, so a triangle wound the other way gives the opposite
// normal and a dot product near -1.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(GlMeshCacheTest, EveryTriangleKeepsItsWindingAndFlatNormalOnFewerCorners) {
    for (ShapeKind kind :
         {ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Capsule, ShapeKind::Cylinder, ShapeKind::Quad})
        for (int level = 0; level < MeshLibrary::kLevels; ++level) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " level " +
                         std::to_string(level));
            const UnitMesh& unit = MeshLibrary::Get(kind, level);
            const GlMeshCache::IndexedMesh mesh = GlMeshCache::Index(unit);
            ASSERT_EQ(mesh.indices.size(), unit.indices.size());
            const size_t corners = mesh.vertices.size() / GlMeshCache::kVertexFloats;
            for (size_t t = 0; t < mesh.indices.size(); t += 3) {
                const Vec3 a = At(mesh.vertices, mesh.indices[t], 0),
                           b = At(mesh.vertices, mesh.indices[t + 1], 0),
                           c = At(mesh.vertices, mesh.indices[t + 2], 0);
                const Vec3 n = FaceNormal(a, b, c);
                const Vec3 was =
                    FaceNormal(unit.vertices[unit.indices[t]], unit.vertices[unit.indices[t + 1]],
                               unit.vertices[unit.indices[t + 2]]);
                EXPECT_GT(glm::dot(n, was), 0.9999f) << "triangle " << t / 3 << " turned or moved";
                // Looks only at the third corner, t + 2, the one OpenGL takes flat-shaded values
                // from by default. The other two may carry a neighbouring face's normal.
                EXPECT_GT(glm::dot(At(mesh.vertices, mesh.indices[t + 2], 3), n), 0.9999f)
                    << "triangle " << t / 3 << " shaded with another face's normal";
            }
            // At most two corners for three indices: 36 indices allow 24 corners, where a mesh
            // that shared nothing would have 36.
            EXPECT_LE(corners * 3, mesh.indices.size() * 2) << "corners shared between faces";
        }
}

}  // namespace
