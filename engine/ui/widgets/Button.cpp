#include "engine/ui/widgets/Button.h"

#include "engine/core/FieldReader.h"

namespace engine::ui {

void Button::Press() {
    if (!IsInteractable()) return;
    // Bound calls first, like template-bound handlers, then the listeners code added.
    bound_.Invoke();
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    e.Use();
    Press();
}

void Button::ReadFields(const FieldReader& f) {
    Selectable::ReadFields(f);
    bound_.Read(f, "onClick");
}

}  // namespace engine::ui
