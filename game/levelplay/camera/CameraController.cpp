/*
 * Sets the camera of a level scene up for the play mode and passes taps on to the board. Awake
 * finds the sibling components, reads the mode and connects the click and pause listeners; Start
 * then applies the pose through InitCamera. In the challenge, InitCamera hands the camera to the
 * entry animation, and AnimEnd gives it back to the touch camera. AnimEnd also releases the taps
 * that HoldTaps held.
 */
#include "game/levelplay/camera/CameraController.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/input/InputController.h"

namespace game {

VANDRA_REGISTER_COMPONENT(CameraController, "CameraController")

engine::Ref<CameraController> CameraController::ins_;
engine::Ref<engine::Camera> CameraController::mainCamera_;

namespace {

const engine::Vec3 kNormalPosition{0.f, 115.f, 0.f};
// A pitch of 90 degrees looks straight down on the board; the challenge's 80 degrees tilts the
// view 10 degrees off the vertical.
const engine::Vec3 kNormalEuler{90.f, 0.f, 0.f};
constexpr float kChallengeHeight = 120.f;
constexpr float kChallengeZ = -20.77f;
constexpr float kChallengeX = -2.7f;
constexpr float kFruitX = -3.5f;
const engine::Vec3 kChallengeEuler{80.f, 8.f, 0.f};

}  // namespace

engine::Camera* CameraController::MainCamera() { return mainCamera_.get(); }
CameraController* CameraController::Ins() { return ins_.get(); }

void CameraController::Awake() {
    ins_ = this;
    camera = GetComponent<engine::Camera>();
    mainCamera_ = camera;
    inputController = GetComponent<InputController>();
    isChallenge = GameDataMng::Ins().IsChallengeMode();
    touchInput = GetComponent<engine::TouchCamera>();
    touchCamera = touchInput;
    if (engine::TouchCamera* touch = touchInput.get()) {
        // The listener holds a Ref instead of a bare pointer, so a click that arrives after this
        // component is gone does nothing. The token is kept because OnDestroy needs it to remove
        // the listener.
        clickToken_ = touch->AddClickListener([self = engine::Ref<CameraController>(this)](
                                                  const engine::Vec2& pos, bool dbl, bool longTap) {
            if (self) self->OnInputClick(pos, dbl, longTap);
        });
        // The main mode's view can be neither dragged nor zoomed.
        touch->dragEnabled = isChallenge;
        touch->zoomEnabled = isChallenge;
    }
    // The scene's own field of view is saved before anything zooms; without a camera the default
    // of 60 stays.
    if (engine::Camera* cam = camera.get()) defaultViewVal = cam->fieldOfView;
    EventMng::addEventListener(EventCode::PauseGame, EventListenerDelegate(this, &CameraController::OnPauseGame));
    subscribed_ = true;
}

void CameraController::Start() { InitCamera(); }

void CameraController::OnDestroy() {
    if (subscribed_)
        EventMng::removeEventListener(EventCode::PauseGame,
                                      EventListenerDelegate(this, &CameraController::OnPauseGame));
    subscribed_ = false;
    if (engine::TouchCamera* touch = touchInput.get()) touch->RemoveClickListener(clickToken_);
    // The instance is cleared only while it still points here, so a controller that woke later
    // keeps its place.
    if (ins_.get() == this) ins_.reset();
}

// Runs at Start and again before each further challenge level, so it must undo whatever the player
// did to the view.
void CameraController::InitCamera() {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    cam->fieldOfView = defaultViewVal;
    if (!isChallenge) {
        transform().setPosition(kNormalPosition);
        transform().setEulerAngles(kNormalEuler);
        return;
    }
    engine::TouchCamera* touch = touchCamera.get();
    if (touch) {
        // While this flag is set the entry animation owns the camera; AnimEnd clears it.
        touch->isAnimTime = true;
        auto pub = ConfigManager::Ins().publicData();
        if (pub && pub->challengeScale.size() >= 2) {
            // The zoom limits are fields of view, scaled from the saved one: with 60 and scales of
            // 0.5 and 1.5 they are 30 and 90. With fewer than two scales the touch camera keeps
            // its own limits.
            touch->zoomMin = defaultViewVal * pub->challengeScale[0];
            touch->zoomMax = defaultViewVal * pub->challengeScale[1];
        }
    }
    const float x = GameDataMng::Ins().IsSheepType() ? kFruitX : kChallengeX;
    transform().setPosition({x, kChallengeHeight, kChallengeZ});
    transform().setEulerAngles(kChallengeEuler);
}

void CameraController::AnimEnd() {
    tapsHeld_ = false;
    if (engine::TouchCamera* touch = touchCamera.get()) {
        touch->isAnimTime = false;
        touch->ResetCameraState();
    }
}

void CameraController::OnPauseGame(const EventStruct& es) {
    // An event that carries no bool counts as not paused.
    if (engine::TouchCamera* touch = touchCamera.get()) touch->isPause = es.TargetOr<bool>(false);
}

void CameraController::OnInputClick(const engine::Vec2& /*clickScreenPosition*/, bool /*isDoubleClick*/,
                                    bool /*isLongTap*/) {
    // Only the fact of a click is passed on; its position and kind are not used here.
    if (tapsHeld_) return;
    if (InputController* input = inputController.get()) input->TouchUpdate();
}

void CameraController::DumpFields(engine::Json& out) const {
    out["isChallenge"] = isChallenge;
    out["defaultViewVal"] = defaultViewVal;
    out["tapsHeld"] = tapsHeld_;
}

}  // namespace game
