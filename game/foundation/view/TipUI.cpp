/*
 * Shows a short text, then runs a delayed shrink that ends by deactivating the object.
 */
#include "game/foundation/view/TipUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/util/ConstantFun.h"

namespace game {

void TipUI::onShow(std::any params) {
    ConstantFun::_tip = gameObject();
    // Cleared before the base call, which would otherwise start the pop-in.
    isShowAni = false;
    BaseView::onShow(std::move(params));
    if (lblDesc) lblDesc->setText(GetParameter<std::string>().value_or(""));

    engine::GameObject* self = gameObject();
    // A reused toast was left at scale 0 by its last shrink.
    self->transform().setLocalScale(engine::Vec3(1.f));
    // Ends a shrink still pending, whose completion would deactivate the toast under its new text.
    engine::Tweens::KillAll(self);
    engine::Tweens::Scale(self, 0.f, 0.2f)
        ->SetDelay(1.f)
        ->OnComplete([ref = engine::Ref<engine::GameObject>(self)] {
            if (ref) ref->SetActive(false);
        });
}

void TipUI::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    if (auto* o = f.Object("lblDesc")) lblDesc = o->GetComponent<engine::ui::Text>();
}

VANDRA_REGISTER_COMPONENT(TipUI, "TipUI")

}  // namespace game
