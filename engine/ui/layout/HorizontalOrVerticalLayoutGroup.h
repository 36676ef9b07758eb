#pragma once
#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

// Lines its children up along one axis with spacing and padding. Children keep their own sizes unless the
// group controls them; force-expand shares the free space among the children's slots.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return control_[0]; }
    void setChildControlWidth(bool on) { control_[0] = on; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlHeight(bool on) { control_[1] = on; }
    bool childForceExpandWidth() const { return expand_[0]; }
    void setChildForceExpandWidth(bool on) { expand_[0] = on; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpandHeight(bool on) { expand_[1] = on; }

    void Apply(const Rect& rect) override;
    Vec2 PreferredSize(const Rect& rect) const override;
    void ReadFields(const FieldReader& f) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

}  // namespace engine::ui
