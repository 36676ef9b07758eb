#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {
class Button;
}

namespace game {

// The press animation of a button: on pointer down it plays "btn" and scales up and back down, once at a
// time. Its starting scale is recorded once and restored at every later enabling.
class ButtonScaleAnimation : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    engine::Vec2 scaleUp{1.2f, 1.2f};
    engine::Vec2 scaleDown{1.f, 1.f};
    float animationDuration = 0.2f;
    engine::Vec3 originalScale{0.f};
    engine::Ref<engine::ui::Button> button;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnEnable() override;
};

}  // namespace game
