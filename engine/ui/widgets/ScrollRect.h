#pragma once
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/layout/Rect.h"
#include "engine/ui/widgets/UiEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class RectTransform;

// Moves a content rect inside a viewport by dragging, on the enabled axes. The content is a child of the
// viewport. Clamped and elastic movement both keep the content over the viewport (no bounce, no inertia).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void setContent(RectTransform* r);
    // Its own rect when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* r);
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType m) { movementType_ = m; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(const Vec2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void StopMovement() {}
    UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void Awake() override;
    // Moves the content (clamped as the movement type says) and reports the change.
    void SetContentAnchoredPosition(Vec2 position);
    // After the content moved.
    virtual void OnContentMoved() {}
    // The content's bounds and the viewport's rect, both in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;

private:
    void SetNormalized(int axis, float value);
    Vec2 ClampOffset(const Vec2& delta) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<GameObject> contentObject_;   // from a template, found on waking
    Ref<GameObject> viewportObject_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool dragging_ = false;
    Vec2 pointerStart_{0.f};
    Vec2 contentStart_{0.f};
    UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine::ui
