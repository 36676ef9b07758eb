/*
 * Shows a view by storing its parameter and, if enabled, scaling one part of it in with a tween
 * sequence; hide() destroys the object. A derived onShow that doesn't call this one loses the
 * event, the stored parameter and the pop-in.
 */
#include "game/foundation/view/BaseView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"

namespace game {

void BaseView::onShow(std::any params) {
    if (name() != kGameClubDialog) EventMng::dispatchEvent(EventCode::EnableGameClubBtn, false);
    parameters = std::move(params);
    // The parameter is stored by now, so GetParameter also works for views without a pop-in.
    if (!isShowAni) return;
    engine::GameObject* target = aniObj.get();
    if (!target) return;
    // A view shown again during its pop-in starts the pop-in over instead of running two at once.
    if (popIn_) popIn_->Kill();
    // Set at once, so the part isn't seen at full size before the first tween step.
    target->transform().setLocalScale(engine::Vec3(0.f));
    popIn_ = engine::Tweens::NewSequence();
    popIn_->Append(engine::Tweens::Scale(target, 1.1f, 0.3f)->SetEase(engine::Ease::Linear))
        ->Append(engine::Tweens::Scale(target, 1.f, 0.1f)->SetEase(engine::Ease::Linear));
}

void BaseView::hide() {
    if (name() != kGameClubDialog) EventMng::dispatchEvent(EventCode::EnableGameClubBtn, true);
    engine::Destroy(gameObject());
}

void BaseView::ReadFields(const engine::FieldReader& f) {
    isShowAni = f.Get<bool>("isShowAni", isShowAni);
    if (f.Has("aniObj")) aniObj = f.Object("aniObj");
}

void BaseView::LogParameterMismatch(const char* stored, const char* wanted) const {
    engine::Log::Error(
        engine::FormatText("{0}: 参数类型不符, 存的是 {1}, 要的是 {2}", {name(), stored, wanted}));
}

VANDRA_REGISTER_COMPONENT(BaseView, "BaseView")

}  // namespace game
