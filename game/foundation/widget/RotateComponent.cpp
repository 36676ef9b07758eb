/*
 * Spins the node with one endless tween that lives from StartRotation to StopRotation. Enabling
 * starts it if autoStart is set, and disabling ends it.
 */
#include "game/foundation/widget/RotateComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void RotateComponent::ReadFields(const engine::FieldReader& f) {
    rotationDuration = f.Get<float>("rotationDuration", rotationDuration);
    rotationAxis = f.GetVec3("rotationAxis", rotationAxis);
    autoStart = f.Get<bool>("autoStart", autoStart);
    clockwise = f.Get<bool>("clockwise", clockwise);
}

void RotateComponent::OnEnable() {
    if (autoStart) StartRotation();
}

void RotateComponent::OnDisable() { StopRotation(); }

void RotateComponent::StartRotation() {
    // Ends a running spin first, so repeated starts never stack two tweens on one node.
    StopRotation();
    const float turn = clockwise ? 360.f : -360.f;
    // Each incremental loop goes on from where the last one ended, and the linear ease keeps the
    // speed even across the seam.
    rotationTween = engine::Tweens::LocalRotate(gameObject(), rotationAxis * turn, rotationDuration,
                                                engine::RotateMode::LocalAxisAdd)
                        ->SetEase(engine::Ease::Linear)
                        ->SetLoops(-1, engine::LoopType::Incremental);
}

void RotateComponent::StopRotation() {
    if (rotationTween) rotationTween->Kill();
    rotationTween.reset();
}

VANDRA_REGISTER_COMPONENT(RotateComponent, "RotateComponent")

}  // namespace game
