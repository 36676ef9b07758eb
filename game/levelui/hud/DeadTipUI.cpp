/*
 * Runs two endless motions, a scale pulse on imgTip and a vertical bob on imgFinger. OnEnable
 * builds both sequences and OnDisable kills them and restores the resting scale and position, so
 * each showing starts afresh. In between, the start and stop methods, also bound to buttons, only
 * resume or pause them.
 */
#include "game/levelui/hud/DeadTipUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/levelui/common/UiFields.h"

namespace game {

// Moves the holder, not imgFinger, so the placement does not disturb the bob, which works on the
// image's own local position.
void DeadTipUI::SetFingerPosition(const engine::Vec3& pos) {
    gameObject()->SetActive(true);
    if (finger) finger->transform().setLocalPosition(pos);
}

void DeadTipUI::StartTipAnimation() {
    if (tipAnimationSequence && !tipAnimationSequence->IsPlaying()) tipAnimationSequence->Play();
}

// The scale returns to 1 at once, but the sequence is only paused, so a later start goes on from
// where it stopped.
void DeadTipUI::StopTipAnimation() {
    if (tipAnimationSequence) tipAnimationSequence->Pause();
    if (imgTip) imgTip->transform().setLocalScale(engine::Vec3(1.f));
}

void DeadTipUI::StartFingerAnimation() {
    if (fingerAnimationSequence && !fingerAnimationSequence->IsPlaying()) fingerAnimationSequence->Play();
}

// Unlike the tip, the finger stays at the height where it was paused.
void DeadTipUI::StopFingerAnimation() {
    if (fingerAnimationSequence) fingerAnimationSequence->Pause();
}

// Keeps the resting position that OnDisable puts back.
void DeadTipUI::Awake() {
    if (imgFinger) fingerPosition = imgFinger->transform().localPosition();
}

void DeadTipUI::OnEnable() {
    if (imgTip) {
        tipAnimationSequence = engine::Tweens::NewSequence();
        tipAnimationSequence->Append(engine::Tweens::Scale(imgTip.get(), maxScale, animationDuration))
            ->Append(engine::Tweens::Scale(imgTip.get(), minScale, animationDuration));
        tipAnimationSequence->SetLoops(-1);
    }
    if (imgFinger) {
        // The bob runs between this height and 50 above it. Because OnDisable restores the
        // position, y does not creep upwards over repeated showings.
        const float y = imgFinger->transform().localPosition().y;
        fingerAnimationSequence = engine::Tweens::NewSequence();
        fingerAnimationSequence->Append(engine::Tweens::LocalMoveY(imgFinger.get(), y + 50.f, fingerAnimationDuration))
            ->Append(engine::Tweens::LocalMoveY(imgFinger.get(), y, fingerAnimationDuration));
        fingerAnimationSequence->SetLoops(-1);
    }
}

void DeadTipUI::OnDisable() {
    if (tipAnimationSequence) tipAnimationSequence->Kill();
    if (fingerAnimationSequence) fingerAnimationSequence->Kill();
    // Dropping the killed sequences makes the start and stop methods do nothing while the widget
    // is disabled.
    tipAnimationSequence.reset();
    fingerAnimationSequence.reset();
    if (imgTip) imgTip->transform().setLocalScale(engine::Vec3(1.f));
    if (imgFinger) imgFinger->transform().setLocalPosition(fingerPosition);
}

void DeadTipUI::ReadFields(const engine::FieldReader& f) {
    imgTip = UiFields::Obj(f, "imgTip");
    finger = UiFields::Obj(f, "finger");
    imgFinger = UiFields::Obj(f, "imgFinger");
    animationDuration = f.Get<float>("animationDuration", animationDuration);
    maxScale = f.Get<float>("maxScale", maxScale);
    minScale = f.Get<float>("minScale", minScale);
    fingerAnimationDuration = f.Get<float>("fingerAnimationDuration", fingerAnimationDuration);
    UiFields::BindButtons(f, this,
                          {{"StartTipAnimation", [this] { StartTipAnimation(); }},
                           {"StopTipAnimation", [this] { StopTipAnimation(); }},
                           {"StartFingerAnimation", [this] { StartFingerAnimation(); }},
                           {"StopFingerAnimation", [this] { StopFingerAnimation(); }}});
}

VANDRA_REGISTER_COMPONENT(DeadTipUI, "DeadTipUI")

}  // namespace game
