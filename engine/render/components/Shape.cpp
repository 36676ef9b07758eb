/*
 * Converts shape kinds to and from names, places the unit primitive, and loads and dumps a shape's
 * fields. One name table serves both directions, so a dumped kind reads back as the same kind.
 */
#include "engine/render/components/Shape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldReader.h"

namespace engine {

namespace {
// A new kind needs an entry here, and the array's size raised; without one ToString would report
// it as "Box" and its name would not be recognised.
constexpr std::array<std::pair<ShapeKind, const char*>, 5> kNames{{{ShapeKind::Box, "Box"},
                                                                   {ShapeKind::Sphere, "Sphere"},
                                                                   {ShapeKind::Cylinder, "Cylinder"},
                                                                   {ShapeKind::Quad, "Quad"},
                                                                   {ShapeKind::Capsule, "Capsule"}}};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

const char* ToString(ShapeKind kind) {
    for (auto& [k, n] : kNames)
        if (k == kind) return n;
    return "Box";
}

ShapeKind ShapeKindFromName(const std::string& name, ShapeKind fallback) {
    std::string l = Lower(name);
    for (auto& [k, n] : kNames)
        if (Lower(n) == l) return k;
    // An extra spelling for a box, accepted on reading only; ToString still gives "Box".
    if (l == "cube") return ShapeKind::Box;
    return fallback;
}

// Scaling applies to the point first, so the offset is not multiplied by size. With size 2 and
// offset 1 on x, the unit edge at 0.5 lands at 0.5 * 2 + 1 = 2.
Mat4 Shape::localMatrix() const { return glm::scale(glm::translate(Mat4(1.f), offset_), size_); }

void Shape::ReadFields(const FieldReader& f) {
    // The current kind is both the default name and the fallback, so an unknown name changes
    // nothing.
    kind_ = ShapeKindFromName(f.Get<std::string>("kind", ToString(kind_)), kind_);
    color_ = f.GetColor("color", color_);
    // Read after the colour so that a separate alpha overrides the colour's own.
    if (f.Has("alpha")) color_.a = f.Get<float>("alpha", color_.a);
    size_ = f.GetVec3("size", size_);
    offset_ = f.GetVec3("offset", offset_);
    castShadows_ = f.Get<bool>("castShadows", castShadows_);
    sortingOrder_ = f.Get<int>("sortingOrder", sortingOrder_);
    outlineWidth_ = f.Get<float>("outlineWidth", outlineWidth_);
    outlineColor_ = f.GetColor("outlineColor", outlineColor_);
}

void Shape::DumpFields(Json& out) const {
    out["kind"] = ToString(kind_);
    out["color"] = {color_.r, color_.g, color_.b, color_.a};
    out["size"] = {size_.x, size_.y, size_.z};
    if (outlineWidth_ > 0.f) out["outlineWidth"] = outlineWidth_;
}

}  // namespace engine
