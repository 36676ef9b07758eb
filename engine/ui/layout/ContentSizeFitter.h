#pragma once
#include "engine/core/Component.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

class RectTransform;

// Sizes its object to what the layout group on the same object needs (a scroll view's content grows with its
// rows). Without a group nothing changes.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void setHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void setVerticalFit(FitMode m) { vertical_ = m; }

    // Adjusts rect's size delta inside parentRect.
    void Fit(RectTransform& rect, const Rect& parentRect) const;

    void ReadFields(const FieldReader& f) override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
