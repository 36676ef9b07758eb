#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/components/Shape.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/scene/MeshLibrary.h"

namespace engine {

// The unit primitives in vertex and index buffers, made once per kind and level of detail. Each face's
// last corner carries its face normal (flat shading), and every corner also carries the direction out
// from the centre, along which an outline shell grows without opening seams.
class GlMeshCache {
  public:
    // Vertex attribute locations; instance attributes follow from kFirstInstanceAttribute.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kOutward = 2;
    static constexpr GLuint kFirstInstanceAttribute = 3;

    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;  // corners of the triangles, three each
        GLsizei indexCount = 0;
        bool doubleSided = false;
    };

    // A unit primitive as drawn: kVertexFloats per corner (position, normal, outward direction) and three
    // corners per triangle, the last one carrying the triangle's face normal.
    static constexpr size_t kVertexFloats = 9;
    struct IndexedMesh {
        std::vector<float> vertices;
        std::vector<uint16_t> indices;
    };
    static IndexedMesh Index(const UnitMesh& unit);

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Mesh& Get(ShapeKind kind, int level);

  private:
    static constexpr int kKinds = 5;
    std::array<std::array<Mesh, MeshLibrary::kLevels>, kKinds> meshes_{};
};

}  // namespace engine
