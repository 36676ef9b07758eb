/*
 * Awake schedules StartShake after a random delay, and StartShake then builds one looping tilt
 * sequence that runs without further calls.
 */
#include "game/foundation/widget/ShakeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void ShakeComponent::Awake() {
    // Neighbouring shakers start apart: 0.2, 0.3 or 0.4 seconds.
    const float wait = 0.1f * static_cast<float>(engine::Random::Range(2, 5));
    // The delay can outlast the component, so the callback holds a Ref and tests it before use.
    engine::DelayedCall(
        wait,
        [self = engine::Ref<ShakeComponent>(this)] {
            if (self) self->StartShake();
        },
        true, this);
}

void ShakeComponent::StartShake() {
    engine::GameObject* obj = gameObject();
    auto seq = engine::Tweens::NewSequence();
    // Three tilts of 0.2 seconds and a rest of 0.3 make a cycle of 0.9 seconds.
    seq->Append(engine::Tweens::Rotate(obj, engine::Vec3(0.f, 0.f, -10.f), 0.2f))
        ->Append(engine::Tweens::Rotate(obj, engine::Vec3(0.f, 0.f, 10.f), 0.2f))
        ->Append(engine::Tweens::Rotate(obj, engine::Vec3(0.f), 0.2f))
        ->AppendInterval(0.3f);
    seq->SetLoops(-1);
}

VANDRA_REGISTER_COMPONENT(ShakeComponent, "ShakeComponent")

}  // namespace game
