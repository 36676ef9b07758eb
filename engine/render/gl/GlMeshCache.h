#pragma once
#include <array>

#include "engine/render/components/Shape.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/scene/MeshLibrary.h"

namespace engine {

// The unit primitives in vertex buffers, made once per kind and level of detail. Faces keep their own
// corners, so that each carries its face normal (flat shading), and every corner also carries the
// direction out from the centre, along which an outline shell grows without opening seams.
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
        GLsizei vertexCount = 0;
        bool doubleSided = false;
    };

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
