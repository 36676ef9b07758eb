#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace game {

// A help tip shown while the pointer rests on its area: the area covers more than the whole screen, the tip
// shows on enter and hides on exit or click.
class WenTip : public engine::Component,
               public engine::ui::IPointerEnterHandler,
               public engine::ui::IPointerExitHandler,
               public engine::ui::IPointerClickHandler {
public:
    // The tip.
    engine::Ref<engine::GameObject> target;
    // Kept for templates; never called.
    std::function<void()> onMouseClick;

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
};

}  // namespace game
