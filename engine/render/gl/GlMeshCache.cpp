#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& levels : meshes_)
        for (auto& m : levels) {
            if (m.vao) glDeleteVertexArrays(1, &m.vao);
            if (m.vbo) glDeleteBuffers(1, &m.vbo);
        }
}

const GlMeshCache::Mesh& GlMeshCache::Get(ShapeKind kind, int level) {
    level = std::clamp(level, 0, MeshLibrary::kLevels - 1);
    Mesh& m = meshes_[static_cast<size_t>(kind)][static_cast<size_t>(level)];
    if (m.vao) return m;
    const UnitMesh& unit = MeshLibrary::Get(kind, level);
    std::vector<float> data;
    data.reserve(unit.indices.size() * 9);
    for (size_t i = 0; i + 2 < unit.indices.size(); i += 3) {
        const Vec3 a = unit.vertices[unit.indices[i]], b = unit.vertices[unit.indices[i + 1]],
                   c = unit.vertices[unit.indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        n = glm::length(n) > 0.f ? glm::normalize(n) : Vec3(0.f, 0.f, -1.f);
        for (const Vec3& p : {a, b, c}) {
            // A flat primitive grows within its own plane.
            Vec3 out = unit.doubleSided ? Vec3(p.x, p.y, 0.f) : p;
            out = glm::length(out) > 0.f ? glm::normalize(out) : n;
            data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, out.x, out.y, out.z});
        }
    }
    m.vertexCount = static_cast<GLsizei>(data.size() / 9);
    m.doubleSided = unit.doubleSided;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    for (GLuint a : {kPosition, kNormal, kOutward}) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(a * 3 * sizeof(float))));
    }
    glBindVertexArray(0);
    return m;
}

}  // namespace engine
