#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/layout/Rect.h"
#include "engine/ui/layout/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};
// {"left":..,"right":..,"top":..,"bottom":..} or [left, right, top, bottom].
Padding PaddingFromJson(const Json& j, Padding fallback);

// Places the active children of its object. Children are laid out whenever a placement below the group is
// worked out, so they follow the group at once; a child that a group places ignores its own anchors.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Places the children inside rect, the group object's own rect.
    virtual void Apply(const Rect& rect) = 0;
    // Size the children need, padding included, when the group's rect is rect.
    virtual Vec2 PreferredSize(const Rect& rect) const = 0;

    void ReadFields(const FieldReader& f) override;

protected:
    void Awake() override;
    // Active children with a rect transform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rect with its upper-left corner at (x, y) below the group rect's upper-left corner.
    static void PlaceChild(RectTransform* child, float x, float y, const Vec2& size);

private:
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
