#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <vector>

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& levels : meshes_)
        for (auto& m : levels) {
            if (m.vao) glDeleteVertexArrays(1, &m.vao);
            if (m.vbo) glDeleteBuffers(1, &m.vbo);
            if (m.ibo) glDeleteBuffers(1, &m.ibo);
        }
}

// Corners shared between faces wherever flat shading allows: a flat value comes from a triangle's last
// corner, so each face needs only one corner of its own carrying its normal, and a face's triangles in
// one plane share it. The others reuse whatever corner sits there: far fewer corners to shade.
GlMeshCache::IndexedMesh GlMeshCache::Index(const UnitMesh& unit) {
    struct Corner {
        uint16_t index;
        bool claimed;
        Vec3 normal;
    };
    std::vector<std::vector<Corner>> at(unit.vertices.size());
    IndexedMesh out;
    auto make = [&](size_t position, bool claimed, const Vec3& normal) {
        const Vec3 p = unit.vertices[position];
        // A flat primitive grows within its own plane.
        Vec3 outward = unit.doubleSided ? Vec3(p.x, p.y, 0.f) : p;
        outward = glm::length(outward) > 0.f ? glm::normalize(outward) : normal;
        const auto index = static_cast<uint16_t>(out.vertices.size() / kVertexFloats);
        out.vertices.insert(out.vertices.end(),
                            {p.x, p.y, p.z, normal.x, normal.y, normal.z, outward.x, outward.y, outward.z});
        at[position].push_back({index, claimed, normal});
        return index;
    };
    auto same = [](const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-8f; };
    for (size_t t = 0; t + 2 < unit.indices.size(); t += 3) {
        const size_t corners[3] = {unit.indices[t], unit.indices[t + 1], unit.indices[t + 2]};
        const Vec3 a = unit.vertices[corners[0]], b = unit.vertices[corners[1]],
                   c = unit.vertices[corners[2]];
        Vec3 n = glm::cross(b - a, c - a);
        n = glm::length(n) > 0.f ? glm::normalize(n) : Vec3(0.f, 0.f, -1.f);
        // The face's own corner: one already carrying this normal, else one nobody claimed, else a new one.
        int own = -1;
        uint16_t ownIndex = 0;
        for (int k = 0; k < 3 && own < 0; ++k)
            for (const Corner& v : at[corners[k]])
                if (v.claimed && same(v.normal, n)) own = k, ownIndex = v.index;
        for (int k = 0; k < 3 && own < 0; ++k)
            for (Corner& v : at[corners[k]])
                if (!v.claimed) {
                    v.claimed = true, v.normal = n, own = k, ownIndex = v.index;
                    out.vertices[v.index * kVertexFloats + 3] = n.x;
                    out.vertices[v.index * kVertexFloats + 4] = n.y;
                    out.vertices[v.index * kVertexFloats + 5] = n.z;
                    break;
                }
        if (own < 0) own = 0, ownIndex = make(corners[0], true, n);
        uint16_t tri[3];
        for (int k = 0; k < 3; ++k)
            tri[k] = k == own                 ? ownIndex
                     : at[corners[k]].empty() ? make(corners[k], false, n)
                                              : at[corners[k]].front().index;
        // Turned so the own corner comes last; turning keeps the winding.
        for (int k = 1; k <= 3; ++k) out.indices.push_back(tri[(own + k) % 3]);
    }
    return out;
}

const GlMeshCache::Mesh& GlMeshCache::Get(ShapeKind kind, int level) {
    level = std::clamp(level, 0, MeshLibrary::kLevels - 1);
    Mesh& m = meshes_[static_cast<size_t>(kind)][static_cast<size_t>(level)];
    if (m.vao) return m;
    const IndexedMesh mesh = Index(MeshLibrary::Get(kind, level));
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
    m.doubleSided = MeshLibrary::Get(kind, level).doubleSided;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(float)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    for (GLuint a : {kPosition, kNormal, kOutward}) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(a * 3 * sizeof(float))));
    }
    glBindVertexArray(0);
    return m;
}

}  // namespace engine
