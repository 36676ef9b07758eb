#include "engine/render/scene/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Slices and stacks of round primitives at each level of detail, finest first.
constexpr int kSlices[MeshLibrary::kLevels] = {16, 12, 10, 8, 6, 4};
constexpr int kStacks[MeshLibrary::kLevels] = {8, 6, 4, 3, 2, 2};

// Adds a triangle turned so its normal points away from the origin (all primitives are convex around it);
// slivers at the poles are dropped.
void AddOutward(UnitMesh& m, uint16_t a, uint16_t b, uint16_t c) {
    const Vec3 &pa = m.vertices[a], &pb = m.vertices[b], &pc = m.vertices[c];
    Vec3 n = glm::cross(pb - pa, pc - pa);
    if (glm::dot(n, n) < 1e-10f) return;
    if (glm::dot(n, (pa + pb + pc) / 3.f) < 0.f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

uint16_t Add(UnitMesh& m, const Vec3& p) {
    m.vertices.push_back(p);
    return static_cast<uint16_t>(m.vertices.size() - 1);
}

UnitMesh MakeBox() {
    UnitMesh m;
    for (int i = 0; i < 8; ++i)
        Add(m, {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Each face as two triangles over its four corners (bit masks of the axis held fixed).
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (auto& f : faces) {
        AddOutward(m, static_cast<uint16_t>(f[0]), static_cast<uint16_t>(f[1]), static_cast<uint16_t>(f[2]));
        AddOutward(m, static_cast<uint16_t>(f[0]), static_cast<uint16_t>(f[2]), static_cast<uint16_t>(f[3]));
    }
    return m;
}

// A sphere of radius 0.5; capsule squeezes the caps and opens a straight middle band.
UnitMesh MakeRound(bool capsule, int slices, int stacks) {
    UnitMesh m;
    const float pi = glm::pi<float>();
    std::vector<std::vector<uint16_t>> rows;
    // Rings from the top pole down; the capsule's caps are half as tall and sit a quarter above and below,
    // and its equator is doubled so the band between the caps is straight.
    auto addRing = [&](float y, float r) {
        std::vector<uint16_t> row;
        for (int j = 0; j < slices; ++j) {
            float phi = 2.f * pi * static_cast<float>(j) / static_cast<float>(slices);
            row.push_back(Add(m, {r * std::cos(phi), y, r * std::sin(phi)}));
        }
        rows.push_back(row);
    };
    for (int i = 0; i <= stacks; ++i) {
        float theta = pi * static_cast<float>(i) / static_cast<float>(stacks);
        float y = 0.5f * std::cos(theta), r = 0.5f * std::sin(theta);
        if (!capsule) {
            addRing(y, r);
        } else if (2 * i == stacks) {
            addRing(0.25f, 0.5f);
            addRing(-0.25f, 0.5f);
        } else {
            addRing((2 * i < stacks ? 0.25f : -0.25f) + y * 0.5f, r);
        }
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (int j = 0; j < slices; ++j) {
            int k = (j + 1) % slices;
            uint16_t a = rows[i][static_cast<size_t>(j)], b = rows[i][static_cast<size_t>(k)];
            uint16_t c = rows[i + 1][static_cast<size_t>(k)], d = rows[i + 1][static_cast<size_t>(j)];
            AddOutward(m, a, b, c);
            AddOutward(m, a, c, d);
        }
    return m;
}

UnitMesh MakeCylinder(int slices) {
    UnitMesh m;
    const float pi = glm::pi<float>();
    uint16_t top = Add(m, {0.f, 0.5f, 0.f}), bottom = Add(m, {0.f, -0.5f, 0.f});
    std::vector<uint16_t> up, down;
    for (int j = 0; j < slices; ++j) {
        float phi = 2.f * pi * static_cast<float>(j) / static_cast<float>(slices);
        float x = 0.5f * std::cos(phi), z = 0.5f * std::sin(phi);
        up.push_back(Add(m, {x, 0.5f, z}));
        down.push_back(Add(m, {x, -0.5f, z}));
    }
    for (size_t j = 0; j < up.size(); ++j) {
        size_t k = (j + 1) % up.size();
        AddOutward(m, up[j], up[k], down[k]);
        AddOutward(m, up[j], down[k], down[j]);
        // Caps: the outward test against the origin holds for them too.
        AddOutward(m, top, up[j], up[k]);
        AddOutward(m, bottom, down[k], down[j]);
    }
    return m;
}

UnitMesh MakeQuad() {
    UnitMesh m;
    Add(m, {-0.5f, -0.5f, 0.f});
    Add(m, {-0.5f, 0.5f, 0.f});
    Add(m, {0.5f, 0.5f, 0.f});
    Add(m, {0.5f, -0.5f, 0.f});
    // Facing -z, towards a camera that looks along +z.
    m.indices = {0, 1, 2, 0, 2, 3};
    m.doubleSided = true;
    return m;
}

}  // namespace

const UnitMesh& MeshLibrary::Get(ShapeKind kind, int level) {
    struct Levels {
        UnitMesh sphere[kLevels], capsule[kLevels], cylinder[kLevels];
        UnitMesh box = MakeBox(), quad = MakeQuad();
        Levels() {
            for (int i = 0; i < kLevels; ++i) {
                sphere[i] = MakeRound(false, kSlices[i], kStacks[i]);
                capsule[i] = MakeRound(true, kSlices[i], kStacks[i]);
                cylinder[i] = MakeCylinder(kSlices[i]);
            }
        }
    };
    static const Levels all;
    const int i = std::clamp(level, 0, kLevels - 1);
    switch (kind) {
        case ShapeKind::Sphere:
            return all.sphere[i];
        case ShapeKind::Capsule:
            return all.capsule[i];
        case ShapeKind::Cylinder:
            return all.cylinder[i];
        case ShapeKind::Quad:
            return all.quad;
        case ShapeKind::Box:
            break;
    }
    return all.box;
}

int MeshLibrary::LevelFor(float pixelDiameter) {
    for (int i = 0; i + 1 < kLevels; ++i)
        if (pixelDiameter >= kLevelDiameters[i]) return i;
    return kLevels - 1;
}

}  // namespace engine
