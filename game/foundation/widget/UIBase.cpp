/*
 * Plays a 0.4 second pop-in on aniObj at each enable; without aniObj the panel simply appears.
 */
#include "game/foundation/widget/UIBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIBase::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("aniObj")) aniObj = o;
}

void UIBase::OnEnable() {
    engine::GameObject* target = aniObj.get();
    if (!target) return;
    // The previous pop-in left the scale at 1, so it is set to zero here for the tween to grow
    // from nothing again.
    target->transform().setLocalScale(engine::Vec3(0.f));
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Scale(target, 1.1f, 0.3f)->SetEase(engine::Ease::Linear))
        ->Append(engine::Tweens::Scale(target, 1.f, 0.1f)->SetEase(engine::Ease::Linear));
}

void UIBase::hide() { gameObject()->SetActive(false); }

void UIBase::remove() { engine::Destroy(gameObject()); }

VANDRA_REGISTER_COMPONENT(UIBase, "UIBase")

}  // namespace game
