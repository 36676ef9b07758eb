/*
 * Keeps a number within its range and turns it into anchors for the fill and handle. A press or
 * drag becomes a 0..1 position along the track, then a value, and ends in Set, which clamps,
 * stores, redraws and then notifies. Reading fields and waking write the value directly, so
 * neither fires the event.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void Slider::Awake() {
    Selectable::Awake();
    if (!fillRect_ && fillObject_) fillRect_ = RectTransform::Of(fillObject_.get());
    if (!handleRect_ && handleObject_) handleRect_ = RectTransform::Of(handleObject_.get());
    value_ = Clamp(value_);
    // Comes after the rects are found, so that there is something to move.
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // std::clamp would let NaN through, and as NaN never equals itself, Set would then notify on
    // every call.
    if (std::isnan(v)) v = std::min(min_, max_);
    // The bounds are sorted here, so a minimum above the maximum is allowed.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value is unchanged, yet its place in the range has moved: value 6
    // in 0..10 sits at 0.6, but at 4 / 8 = 0.5 once the minimum is 2.
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.f;
    // Also holds for a reversed range: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float v) {
    // Keeps the old value, whereas NaN given to setValue becomes the lower bound.
    if (std::isnan(v)) return;
    setValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f));
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return handleRect_.get(); }
void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float nv = normalizedValue();
    if (auto* fill = fillRect_.get()) {
        // Along the axis the fill spans from the starting edge to the value, and across it the
        // whole parent. At 0.25, RightToLeft gives 0.75..1.
        Vec2 aMin(0.f), aMax(1.f);
        if (reversed)
            aMin[axis] = 1.f - nv;
        else
            aMax[axis] = nv;
        fill->setAnchorMin(aMin);
        fill->setAnchorMax(aMax);
    }
    if (auto* handle = handleRect_.get()) {
        Vec2 aMin(0.f), aMax(1.f);
        // Both anchors meet at one point, 0.75 in the same example.
        aMin[axis] = aMax[axis] = reversed ? 1.f - nv : nv;
        handle->setAnchorMin(aMin);
        handle->setAnchorMax(aMax);
    }
}

void Slider::UpdateFromPointer(const Vec2& sp) {
    // Measure against the area the fill or handle moves in.
    RectTransform* area = nullptr;
    // The handle's parent comes first, then the fill's, then the slider itself. Anchors are
    // fractions of the parent, so measuring there matches what UpdateVisuals writes.
    if (auto* r = handleRect_.get(); r && r->gameObject()->parentObject())
        area = r->gameObject()->parentObject()->GetComponent<RectTransform>();
    if (!area)
        if (auto* r = fillRect_.get(); r && r->gameObject()->parentObject())
            area = r->gameObject()->parentObject()->GetComponent<RectTransform>();
    if (!area) area = RectTransform::Of(gameObject());
    Vec2 local;
    if (!area->ScreenPointToLocalPointInRectangle(sp, nullptr, local)) return;
    Rect r = area->rect();
    const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0.f) return;
    // In an area starting at -50 and 200 wide, local x 0 gives 50 / 200 = 0.25, or 0.75 once
    // reversed.
    float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / length, 0.f, 1.f);
    setNormalizedValue(reversed ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::ReadFields(const FieldReader& f) {
    Selectable::ReadFields(f);
    min_ = f.Get<float>("minValue", min_);
    max_ = f.Get<float>("maxValue", max_);
    wholeNumbers_ = f.Get<bool>("wholeNumbers", wholeNumbers_);
    // Read after the range and wholeNumbers, which Clamp uses: a value of 40 with maxValue 100
    // would be cut to 1 against the default maximum.
    value_ = Clamp(f.Get<float>("value", value_));
    std::string d = f.Get<std::string>("direction", "");
    if (d == "LeftToRight") direction_ = Direction::LeftToRight;
    if (d == "RightToLeft") direction_ = Direction::RightToLeft;
    if (d == "BottomToTop") direction_ = Direction::BottomToTop;
    if (d == "TopToBottom") direction_ = Direction::TopToBottom;
    if (GameObject* o = f.Object("fillRect")) fillObject_ = o;
    if (GameObject* o = f.Object("handleRect")) handleObject_ = o;
}

void Slider::DumpFields(Json& out) const {
    Selectable::DumpFields(out);
    out["value"] = value_;
    out["minValue"] = min_;
    out["maxValue"] = max_;
}

}  // namespace engine::ui
