/*
 * Awake starts one looping scale sequence and keeps no handle to it, so no method here can stop or
 * restart it.
 */
#include "game/foundation/widget/ScaleComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleComponent::Awake() {
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Scale(gameObject(), 1.1f, 0.5f))->Append(engine::Tweens::Scale(gameObject(), 1.f, 0.5f));
    seq->SetLoops(-1);
}

VANDRA_REGISTER_COMPONENT(ScaleComponent, "ScaleComponent")

}  // namespace game
