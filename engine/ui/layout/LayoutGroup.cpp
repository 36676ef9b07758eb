/*
 * Supplies layout groups with their shared parts: tolerant reading of padding and alignment, the
 * list of children to place, and the conversion from top-down coordinates to anchored positions. A
 * concrete group fetches its children with LayoutChildren, computes positions and passes them to
 * PlaceChild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/tree/ComponentKinds.h"

namespace engine::ui {

Padding PaddingFromJson(const Json& j, Padding p) {
    auto num = [](const Json& v, float fallback) { return v.is_number() ? v.get<float>() : fallback; };
    // An entry that is not a number keeps the old side; an array shorter than four leaves the
    // padding as it was.
    if (j.is_array() && j.size() >= 4) return {num(j[0], p.left), num(j[1], p.right), num(j[2], p.top), num(j[3], p.bottom)};
    if (j.is_object()) {
        if (j.contains("left")) p.left = num(j["left"], p.left);
        if (j.contains("right")) p.right = num(j["right"], p.right);
        if (j.contains("top")) p.top = num(j["top"], p.top);
        if (j.contains("bottom")) p.bottom = num(j["bottom"], p.bottom);
    }
    return p;
}

void LayoutGroup::Awake() { RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto* child : transform().children()) {
        GameObject* o = child->gameObject();
        if (!o->activeSelf() || o->destroyed()) continue;
        if (auto* rt = FirstOfKind<RectTransform>(*o, kRectTransform)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, const Vec2& size) {
    Vec2 pivot = child->pivot();
    // Both anchors go to the parent's upper-left corner, where y grows upwards, hence the minus.
    // At (10, 20) with size 100 by 40 and pivot 0.5, this gives (60, -40).
    Vec2 ap(x + size.x * pivot.x, -(y + size.y * (1.f - pivot.y)));
    child->SetDrivenPlacement(Vec2(0.f, 1.f), Vec2(0.f, 1.f), ap, size);
}

void LayoutGroup::ReadFields(const FieldReader& f) {
    if (f.Has("padding")) padding_ = PaddingFromJson(f.json().at("padding"), padding_);
    if (f.Has("childAlignment")) childAlignment_ = TextAnchorFromJson(f.json().at("childAlignment"), childAlignment_);
}

}  // namespace engine::ui
