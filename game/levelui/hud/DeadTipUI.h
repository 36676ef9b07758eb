#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"

namespace game {

// The stuck warning: a pulsing image and a finger bobbing over the button it points at. The two motions
// run while the widget is enabled and are put back when it is disabled.
class DeadTipUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> imgTip;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> imgFinger;
    engine::SequencePtr tipAnimationSequence;
    float animationDuration = 1.5f;
    float maxScale = 1.2f;
    float minScale = 1.f;
    engine::SequencePtr fingerAnimationSequence;
    float fingerAnimationDuration = 2.f;
    engine::Vec3 fingerPosition{0.f};

    // Shows the widget with the finger's holder at the local point.
    void SetFingerPosition(const engine::Vec3& pos);
    void StartTipAnimation();
    void StopTipAnimation();
    void StartFingerAnimation();
    void StopFingerAnimation();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
