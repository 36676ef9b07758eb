#pragma once
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/PersistentCalls.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine::ui {

// Runs its click listeners (and the calls its template binds) when clicked while interactable. A click on a
// non-interactable button is swallowed: it goes no further up.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    PersistentCalls& boundCalls() { return bound_; }

    // Clicks as a pointer would (tests, scripted input).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void ReadFields(const FieldReader& f) override;

private:
    UiEvent<> onClick_;
    PersistentCalls bound_;
};

}  // namespace engine::ui
