/*
 * Lines children up along a main axis, index 0 for x and 1 for y, so the same arithmetic serves
 * rows and columns. Apply measures the children first, then walks them with a running position and
 * hands each one to PlaceChild. PreferredSize adds up the same measurements plus padding without
 * moving anything.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::Apply(const Rect& rect) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const Padding& pad = padding();
    const Vec2 inner(rect.width - pad.horizontal(), rect.height - pad.vertical());
    // Distances are measured from the rect's upper-left corner: x rightwards, y downwards.
    const Vec2 start(pad.left, pad.top);
    const Vec2 align = AlignmentFactors(childAlignment());
    const float n = static_cast<float>(children.size());

    std::vector<Vec2> sizes;
    float total = spacing_ * (n - 1.f);
    for (auto* c : children) {
        sizes.push_back(c->SizeIn(rect));
        total += sizes.back()[main];
    }
    // Negative when the children overflow: centre alignment then starts the first child half the
    // overflow before the padding edge. With an inner length of 300, sizes 100 and 50 and spacing
    // 10, total is 160 and surplus 140; expanding adds 70 to each slot, so the second slot starts
    // 180 past the first.
    const float surplus = inner[main] - total;
    const bool expand = expand_[main] && surplus > 0.f;
    const float extra = expand ? surplus / n : 0.f;
    float pos = start[main] + (expand ? 0.f : surplus * align[main]);

    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        const float slot = size[main] + extra;
        if (control_[main] && expand) size[main] = slot;
        // Nothing is shared out across the line: a controlled, expanded child fills the inner
        // extent, while others keep their size and are aligned in it.
        if (control_[cross] && expand_[cross]) size[cross] = inner[cross];
        Vec2 at;
        at[main] = pos + (slot - size[main]) * align[main];
        at[cross] = start[cross] + (inner[cross] - size[cross]) * align[cross];
        PlaceChild(children[i], at.x, at.y, size);
        pos += slot + spacing_;
    }
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(const Rect& rect) const {
    auto children = LayoutChildren();
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    Vec2 out(padding().horizontal(), padding().vertical());
    float along = 0.f, across = 0.f;
    for (auto* c : children) {
        Vec2 s = c->SizeIn(rect);
        along += s[main];
        across = std::max(across, s[cross]);
    }
    // Without the guard, size() - 1 would wrap around for an empty list.
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    out[main] += along;
    out[cross] += across;
    return out;
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const FieldReader& f) {
    LayoutGroup::ReadFields(f);
    spacing_ = f.Get<float>("spacing", spacing_);
    control_[0] = f.Get<bool>("childControlWidth", control_[0]);
    control_[1] = f.Get<bool>("childControlHeight", control_[1]);
    expand_[0] = f.Get<bool>("childForceExpandWidth", expand_[0]);
    expand_[1] = f.Get<bool>("childForceExpandHeight", expand_[1]);
}

}  // namespace engine::ui
