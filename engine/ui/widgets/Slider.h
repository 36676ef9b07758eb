/*
 * Declares a widget whose stored number drives the anchors of its rects. The value setters lead to
 * one private Set, which corrects the number, redraws and, if asked, notifies; code that must not
 * wake listeners uses SetValueWithoutNotify.
 */
#pragma once
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine::ui {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rect and a handle and set by pressing or dragging.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Named from the minimum's end to the maximum's.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    // Moving a bound can push the value along with it, and listeners are then told.
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Turning this on rounds the current value at once and notifies if that changes it.
    void setWholeNumbers(bool on);
    // 0..1 between min and max (0 when they are equal).
    float normalizedValue() const;
    void setNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    RectTransform* fillRect() const;
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void setHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    // Takes the value from where the pointer is, not from how far it moved.
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;

private:
    // Does nothing when the corrected value equals the current one.
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const Vec2& screenPoint);

    float value_ = 0.f;
    // May lie above max_; normalized 0 still stands for min_.
    float min_ = 0.f;
    float max_ = 1.f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    UiEvent<float> onValueChanged_;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Ref<GameObject> fillObject_;    // from a template, found on waking
    Ref<GameObject> handleObject_;
};

}  // namespace engine::ui
