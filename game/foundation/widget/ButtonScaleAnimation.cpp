/*
 * Runs a button's press feedback. Enabling the component finds the Button and settles the resting
 * scale; a pointer press then plays the sound and queues two scale tweens, one after the other.
 */
#include "game/foundation/widget/ButtonScaleAnimation.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

void ButtonScaleAnimation::ReadFields(const engine::FieldReader& f) {
    scaleUp = f.GetVec2("scaleUp", scaleUp);
    scaleDown = f.GetVec2("scaleDown", scaleDown);
    animationDuration = f.Get<float>("animationDuration", animationDuration);
}

void ButtonScaleAnimation::OnEnable() {
    button = GetComponent<engine::ui::Button>();
    if (!button) {
        engine::Log::Error("ButtonScaleAnimation脚本需要附加到带有Button组件的对象上。");
        return;
    }
    // A zero originalScale means "not recorded yet"; the squared length is compared, so 1e-10
    // stands for a length of 1e-5. Later enablings restore the recorded scale, which undoes one
    // left halfway by an interrupted tween.
    if (glm::length2(originalScale) >= 1e-10f)
        transform().setLocalScale(originalScale);
    else
        originalScale = transform().localScale();
}

void ButtonScaleAnimation::OnPointerDown(engine::ui::PointerEventData&) {
    engine::ui::Button* b = button.get();
    // A press during a running tween is dropped, sound included, so sequences do not pile up. With
    // the default duration of 0.2 per step, that lasts 0.4.
    if (!b || !b->IsInteractable() || engine::Tweens::IsTweening(gameObject())) return;
    if (SoundManager* sound = SoundManager::Ins()) sound->PlaySfx("btn", 1.f);
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Scale(gameObject(), engine::Vec3(scaleUp.x, scaleUp.y, 0.f), animationDuration)
                    ->SetEase(engine::Ease::Linear))
        ->Append(engine::Tweens::Scale(gameObject(), engine::Vec3(scaleDown.x, scaleDown.y, 0.f), animationDuration)
                     ->SetEase(engine::Ease::Linear));
}

VANDRA_REGISTER_COMPONENT(ButtonScaleAnimation, "ButtonScaleAnimation")

}  // namespace game
