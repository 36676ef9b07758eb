#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game {

// A dark overlay with a click-through hole over one target rectangle (the challenge guide). Without a
// target it is a plain overlay that catches every pointer event; with one, events inside the target's
// rectangle pass to the controls below. Each press inside the overlay's own rectangle is reported through
// OnInputClick with the pointer position and whether it lies in the hole.
class HollowOutMask : public engine::ui::Graphic {
public:
    engine::Ref<engine::ui::RectTransform> _target;
    engine::Vec3 _targetMin{0.f};
    engine::Vec3 _targetMax{0.f};
    bool _canRefresh = true;
    engine::Ref<engine::ui::RectTransform> _cacheTrans;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::GameObject> _eventCamera;
    engine::ui::UiEvent<engine::Vec2, bool> OnInputClick;

    // Makes the hole follow that rectangle (none for a full overlay).
    void SetTarget(engine::ui::RectTransform* rect);
    bool IsPointInTarget(const engine::Vec2& screenPos) const;

    void PopulateMesh(engine::ui::UiMesh& mesh) const override;
    bool IsRaycastLocationValid(const engine::Vec2& screenPoint) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshView();
    void SetTarget(const engine::Vec3& tarMin, const engine::Vec3& tarMax);
    bool RaisePress(const engine::Vec2& pos);
};

}  // namespace game
