#pragma once
#include <any>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Canvas;
}

namespace game {

// Shake the ball: a seven-second countdown; while the pointer is held the ball follows it, shaking harder
// the longer the hold, and a hold of three seconds ends it. However it closes, the challenge day's award is
// revealed.
class ShakeBallDialog : public BaseView {
public:
    // A hold this long ends the shaking.
    static constexpr float kHoldSeconds = 3.f;

    engine::Ref<engine::GameObject> objBall;
    engine::Ref<engine::ui::Text> txtTime;
    float delayTime = 0.2f;
    float shakeAmount = 50.f;
    float followDuration = 0.3f;
    float accelerationTime = 3.f;
    float followRange = 200.f;
    int32_t _time = 0;
    float _timeInterval = 0.f;
    bool _isFollowing = false;
    float _followStartTime = 0.f;
    engine::Vec3 _ballStartPosition{0.f};
    engine::Vec3 _targetPosition{0.f};
    engine::Ref<engine::GameObject> _uiCamera;
    engine::Ref<engine::ui::Canvas> _canvas;

    void onShow(std::any params) override;

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Tick();
    void Follow();
    void StopFollowing();
    void Close();
    static bool PointerPressed();

    bool showing_ = false;
    bool closing_ = false;
};

}  // namespace game
