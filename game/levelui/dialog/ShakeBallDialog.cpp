/*
 * Lets the player drag a shaking ball for a few seconds and then opens the award dialog. Update
 * drives everything: it counts whole seconds and watches the pointer. The dialog ends when the
 * countdown reaches 0 or when one press lasts kHoldSeconds, and both ways pass through Close. The
 * award opens from OnDisable, so it follows any way of closing, and showing_ limits it to once per
 * show.
 */
#include "game/levelui/dialog/ShakeBallDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/view/UIManager.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

void ShakeBallDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    showing_ = true;
    closing_ = false;
    _isFollowing = false;
    _timeInterval = 0.f;
    if (objBall) {
        // Placed first, so the start is where the layout puts the ball, not where the copy was made.
        if (auto* rect = objBall->GetComponent<engine::ui::RectTransform>()) rect->ForceUpdate();
        // This point is both the centre of the drag range and the place the ball returns to, so it
        // must be read before anything moves the ball.
        _ballStartPosition = objBall->transform().localPosition();
    }
    _canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>();
    _uiCamera = _canvas ? _canvas->worldCamera() : nullptr;
    // A canvas without a camera of its own falls back to the main one. The result may still be
    // null.
    if (!_uiCamera) {
        engine::Camera* main = engine::Camera::main();
        _uiCamera = main ? main->gameObject() : nullptr;
    }
    // Tick subtracts before it writes, so the player first sees 7. One step per second then
    // follows, and 0 comes about seven seconds after opening.
    _time = 8;
    Tick();
}

void ShakeBallDialog::Tick() {
    _time -= 1;
    if (txtTime) txtTime->setText(std::to_string(_time));
    if (_time <= 0) {
        StopFollowing();
        Close();
    }
}

bool ShakeBallDialog::PointerPressed() {
    // While a touch exists, it alone decides: an ended or cancelled touch counts as released, and
    // the mouse is not asked.
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
               phase == engine::TouchPhase::Stationary;
    }
    return engine::Input::GetMouseButton(0);
}

void ShakeBallDialog::Update() {
    if (!showing_ || closing_) return;
    _timeInterval += engine::Time::deltaTime();
    if (_timeInterval >= 1.f) {
        // A frame gives one tick at most, however long it was: a frame of 2.5 s takes one second
        // off the countdown, not two.
        _timeInterval = 0.f;
        Tick();
        // The tick may just have closed the dialog. Going on with the pointer down would start a
        // new follow and work against the return tween.
        if (closing_) return;
    }
    if (PointerPressed()) {
        // The hold is timed from the first pressed frame. A release clears _isFollowing, so short
        // presses don't add up.
        if (!_isFollowing) {
            _isFollowing = true;
            _followStartTime = static_cast<float>(engine::Time::time());
        }
        if (static_cast<float>(engine::Time::time()) - _followStartTime >= kHoldSeconds) {
            StopFollowing();
            Close();
        } else {
            Follow();
        }
    } else if (_isFollowing) {
        StopFollowing();
    }
}

// Moves the ball part of the way to the pointer on each frame and adds a small shake. The target
// is clamped around the start, so the ball trails the pointer within a square of followRange to
// each side.
void ShakeBallDialog::Follow() {
    if (!objBall) return;
    engine::Transform& ball = objBall->transform();
    // The ball's own parent rectangle is the space its local position lives in.
    engine::Vec2 local = engine::Vec2(ball.localPosition());
    engine::Transform* parent = ball.parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const engine::Vec3 screen = engine::Input::mousePosition();
    // local begins as the ball's own position, so without a parent rectangle the target is simply
    // where the ball is, clamped.
    if (parentRect) parentRect->ScreenPointToLocalPointInRectangle({screen.x, screen.y}, _uiCamera.get(), local);
    // With a start x of 10 and a range of 50, a pointer at local x 90 gives a target of 60.
    _targetPosition = {std::clamp(local.x, _ballStartPosition.x - followRange, _ballStartPosition.x + followRange),
                       std::clamp(local.y, _ballStartPosition.y - followRange, _ballStartPosition.y + followRange),
                       _ballStartPosition.z};
    const float span = followDuration + delayTime;
    // A frame of 0.02 s over a span of 0.2 s covers a tenth of the remaining distance. A span of 0
    // jumps straight to the target and avoids the division.
    const float factor = span > 0.f ? std::clamp(engine::Time::deltaTime() / span, 0.f, 1.f) : 1.f;
    const engine::Vec3 pos = ball.localPosition();
    const engine::Vec3 base = pos + (_targetPosition - pos) * factor;
    const float now = static_cast<float>(engine::Time::time());
    // The shake grows from nothing at the press to full strength after accelerationTime. At an
    // amount of 20, each axis is shifted by at most 0.2 per frame, and the different rates keep x
    // and y out of step.
    const float ramp = accelerationTime > 0.f ? std::clamp((now - _followStartTime) / accelerationTime, 0.f, 1.f) : 1.f;
    const float amount = shakeAmount * ramp;
    ball.setLocalPosition(base + engine::Vec3(std::sin(now * 10.f) * amount * 0.01f, std::cos(now * 12.f) * amount * 0.01f, 0.f));
}

void ShakeBallDialog::StopFollowing() {
    _isFollowing = false;
    if (!objBall) return;
    // Older tweens go first, so that two of them never pull the ball at once.
    engine::Tweens::KillAll(objBall.get());
    engine::Tweens::LocalMove(objBall.get(), _ballStartPosition, 0.5f)->SetEase(engine::Ease::OutQuad);
}

void ShakeBallDialog::Close() {
    if (closing_) return;
    // Set before hide, so Update does nothing more while the dialog is going away, and a second
    // Close returns early.
    closing_ = true;
    hide();
}

void ShakeBallDialog::OnDisable() {
    if (!showing_) return;
    // Cleared at once, so another disable without a new onShow opens no second award. Without a
    // record for the day, the award id passed on is 0.
    showing_ = false;
    auto* day = UserModel::Ins().challengeDayData();
    const int32_t awardId = day ? day->awardID : 0;
    if (auto* ui = UIManager::Instance()) ui->OpenView("SlotAwardDialog", 2, false, nullptr, std::any(awardId));
}

void ShakeBallDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    objBall = UiFields::Obj(f, "objBall");
    txtTime = UiFields::Comp<engine::ui::Text>(f, "txtTime");
    // Each tuning value passes its current value as the fallback, so a field the layout lacks
    // keeps its default.
    delayTime = f.Get<float>("delayTime", delayTime);
    shakeAmount = f.Get<float>("shakeAmount", shakeAmount);
    followDuration = f.Get<float>("followDuration", followDuration);
    accelerationTime = f.Get<float>("accelerationTime", accelerationTime);
    followRange = f.Get<float>("followRange", followRange);
}

VANDRA_REGISTER_COMPONENT(ShakeBallDialog, "ShakeBallDialog")

}  // namespace game
