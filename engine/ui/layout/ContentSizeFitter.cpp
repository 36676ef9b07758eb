/*
 * Resizes a rect to the preferred size of the layout group beside it. Fit measures the rect, asks
 * the group what it needs, and converts that into a size delta.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {
namespace {
ContentSizeFitter::FitMode ModeFrom(const std::string& s, ContentSizeFitter::FitMode fallback) {
    if (s == "PreferredSize") return ContentSizeFitter::FitMode::PreferredSize;
    if (s == "Unconstrained") return ContentSizeFitter::FitMode::Unconstrained;
    return fallback;
}
}  // namespace

void ContentSizeFitter::Fit(RectTransform& rt, const Rect& parentRect) const {
    auto* group = GetComponent<LayoutGroup>();
    if (!group || !group->enabled()) return;
    if (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained) return;
    Vec2 size = rt.SizeIn(parentRect);
    Vec2 pivot = rt.pivot();
    // The group gets the current rect in local space with the pivot at the origin: width 200 and
    // pivot 0.5 span -100 to 100.
    Vec2 preferred = group->PreferredSize(Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y));
    Vec2 span = (rt.anchorMax() - rt.anchorMin()) * parentRect.size();
    Vec2 sd = rt.sizeDelta();
    // The delta is what is added to the anchor span. With a parent 400 wide, anchors 0 to 1 and
    // 250 preferred, it is -150. An unconstrained axis keeps its delta.
    if (horizontal_ == FitMode::PreferredSize) sd.x = preferred.x - span.x;
    if (vertical_ == FitMode::PreferredSize) sd.y = preferred.y - span.y;
    rt.SetDrivenSize(sd);
}

void ContentSizeFitter::ReadFields(const FieldReader& f) {
    horizontal_ = ModeFrom(f.Get<std::string>("horizontalFit", ""), horizontal_);
    vertical_ = ModeFrom(f.Get<std::string>("verticalFit", ""), vertical_);
}

}  // namespace engine::ui
