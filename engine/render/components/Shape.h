#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Cylinder, Quad, Capsule };

const char* ToString(ShapeKind kind);
// "Box", "box", "Sphere" ... ; fallback for anything else.
ShapeKind ShapeKindFromName(const std::string& name, ShapeKind fallback);

// A primitive drawn with flat lighting in place of a model. The primitive spans size (in the object's local
// units) around offset; a unit box spans -0.5..0.5, a quad lies in the local x-y plane. Alpha below one draws
// translucent.
class Shape : public Component {
  public:
    ShapeKind kind() const { return kind_; }
    void setKind(ShapeKind k) { kind_ = k; }
    Vec4 color() const { return color_; }
    void setColor(const Vec4& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    Vec3 size() const { return size_; }
    void setSize(const Vec3& s) { size_ = s; }
    Vec3 offset() const { return offset_; }
    void setOffset(const Vec3& o) { offset_ = o; }
    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on) { castShadows_ = on; }
    // Lower orders draw first whatever their depth: ground layers (the board, the track) use a negative
    // order, so that shapes standing on them never sort behind a large flat piece.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // An outline around the piece, this many screen pixels wide (none at zero), drawn as a shell of the
    // primitive grown outwards and seen from inside.
    float outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(float w) { outlineWidth_ = w; }
    Vec4 outlineColor() const { return outlineColor_; }
    void setOutlineColor(const Vec4& c) { outlineColor_ = c; }

    // Local placement of the unit primitive: offset, then size.
    Mat4 localMatrix() const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

  private:
    ShapeKind kind_ = ShapeKind::Box;
    Vec4 color_{1.f};
    Vec3 size_{1.f};
    Vec3 offset_{0.f};
    bool castShadows_ = true;
    int sortingOrder_ = 0;
    float outlineWidth_ = 0.f;
    Vec4 outlineColor_{0.25f, 0.15f, 0.08f, 1.f};
};

}  // namespace engine
