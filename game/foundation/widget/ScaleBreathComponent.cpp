/*
 * Pulses the node's scale with a tween sequence whose steps are multiples of originalScale.
 * OnEnable captures that scale before any pulse starts, and StopBreath puts it back, so the two
 * must stay paired.
 */
#include "game/foundation/widget/ScaleBreathComponent.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleBreathComponent::ReadFields(const engine::FieldReader& f) {
    minScale = f.Get<float>("minScale", minScale);
    maxScale = f.Get<float>("maxScale", maxScale);
    duration = f.Get<float>("duration", duration);
    interval = f.Get<float>("interval", interval);
    const std::string ease = f.Get<std::string>("easeType", "");
    // A missing or unknown name matches none of these and keeps the current easeType.
    if (ease == "OutQuad") easeType = engine::Ease::OutQuad;
    if (ease == "InOutSine") easeType = engine::Ease::InOutSine;
    if (ease == "Linear") easeType = engine::Ease::Linear;
    autoStart = f.Get<bool>("autoStart", autoStart);
    loop = f.Get<bool>("loop", loop);
}

void ScaleBreathComponent::OnEnable() {
    originalScale = transform().localScale();
    interval = 0.6f;
    maxScale = 1.2f;
    if (autoStart) StartBreath();
}

void ScaleBreathComponent::OnDisable() { StopBreath(); }

void ScaleBreathComponent::StartBreath() {
    if (isAnimating) return;
    // StopBreath clears isAnimating, so the flag has to be set after this call.
    StopBreath();
    isAnimating = true;
    engine::GameObject* obj = gameObject();
    auto step = [&](float factor, float seconds) {
        return engine::Tweens::Scale(obj, originalScale * factor, seconds)->SetEase(easeType);
    };
    breathSequence = engine::Tweens::NewSequence();
    // The four steps last 0.3 + 0.3 + 0.2 + 0.2 = 1 second; an interval of 0.6 makes a cycle 1.6
    // seconds.
    breathSequence->Append(step(maxScale, 0.3f))
        ->Append(step(minScale, 0.3f))
        ->Append(step(1.2f, 0.2f))
        ->Append(step(minScale, 0.2f));
    if (interval > 0.f) breathSequence->AppendInterval(interval);
    if (loop) breathSequence->SetLoops(-1, engine::LoopType::Restart);
}

void ScaleBreathComponent::StopBreath() {
    if (breathSequence) breathSequence->Kill();
    breathSequence.reset();
    isAnimating = false;
    // Without this, the next OnEnable would capture a half-grown size as originalScale.
    transform().setLocalScale(originalScale);
}

VANDRA_REGISTER_COMPONENT(ScaleBreathComponent, "ScaleBreathComponent")

}  // namespace game
