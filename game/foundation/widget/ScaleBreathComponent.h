#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace game {

// A breathing pulse of its own node: up, down, a smaller up and down, then a pause, over and over.
class ScaleBreathComponent : public engine::Component {
public:
    float minScale = 1.f;
    float maxScale = 1.3f;
    float duration = 0.8f;  // not read: the steps have fixed lengths
    float interval = 0.5f;
    engine::Ease easeType = engine::Ease::Linear;
    bool autoStart = true;
    bool loop = true;
    engine::Vec3 originalScale{1.f};
    bool isAnimating = false;
    engine::SequencePtr breathSequence;

    bool IsAnimating() const { return isAnimating; }
    void StartBreath();
    void StopBreath();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
