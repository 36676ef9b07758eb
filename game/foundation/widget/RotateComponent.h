#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenTypes.h"

namespace game {

// Endless spin about an axis of its own node, one turn per rotationDuration.
class RotateComponent : public engine::Component {
public:
    float rotationDuration = 2.f;
    engine::Vec3 rotationAxis{0.f, 0.f, 1.f};
    bool autoStart = true;
    bool clockwise = true;
    engine::TweenPtr rotationTween;

    void StartRotation();
    void StopRotation();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
