#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

struct UiVertex {
    Vec3 position;  // in the graphic's local space
    Vec4 color;
    Vec2 uv;        // 0..1 across the graphic's rect
};

// Triangles a graphic is drawn with, in its local space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVertex(const Vec3& p, const Vec4& c, const Vec2& uv) {
        vertices.push_back({p, c, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // part of full, with uvs measured across full.
    void AddQuad(const Rect& part, const Rect& full, const Vec4& c) {
        auto uv = [&](float x, float y) {
            return Vec2(full.width != 0.f ? (x - full.x) / full.width : 0.f,
                        full.height != 0.f ? (y - full.y) / full.height : 0.f);
        };
        uint32_t a = AddVertex({part.xMin(), part.yMin(), 0.f}, c, uv(part.xMin(), part.yMin()));
        uint32_t b = AddVertex({part.xMin(), part.yMax(), 0.f}, c, uv(part.xMin(), part.yMax()));
        uint32_t d = AddVertex({part.xMax(), part.yMax(), 0.f}, c, uv(part.xMax(), part.yMax()));
        uint32_t e = AddVertex({part.xMax(), part.yMin(), 0.f}, c, uv(part.xMax(), part.yMin()));
        AddTriangle(a, b, d);
        AddTriangle(d, e, a);
    }
};

}  // namespace engine::ui
