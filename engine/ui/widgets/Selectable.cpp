/*
 * Finds the graphic that shows the widget and answers whether the player may use it now, which is
 * worked out afresh on each call.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine::ui {

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    // A graphic set from code wins, then the template's object, then this object's own.
    if (!targetGraphic_ && targetGraphicObject_) targetGraphic_ = targetGraphicObject_->GetComponent<Graphic>();
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::setTargetGraphic(Graphic* g) { targetGraphic_ = g; }

void Selectable::ReadFields(const FieldReader& f) {
    interactable_ = f.Get<bool>("interactable", interactable_);
    if (GameObject* o = f.Object("targetGraphic")) targetGraphicObject_ = o;
}

// Writes the effective state, so a widget with its flag on still reads false under a blocking
// canvas group.
void Selectable::DumpFields(Json& out) const { out["interactable"] = IsInteractable(); }

}  // namespace engine::ui
