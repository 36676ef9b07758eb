#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine {
class Camera;
class TouchCamera;
}  // namespace engine

namespace game {

class InputController;

// The camera behaviour of a level scene, on the camera object with the tap input and the touch camera: the
// mode's fixed pose, drag and pinch only in the daily challenge, the camera held while the entry animation
// moves it, every reported click handed to the tap input, and the level's pause flag mirrored.
//
// Taps are held from HoldTaps() until AnimEnd(): geese flying in have no covers yet, so a tap then would
// move a goose its cover should stop.
class CameraController : public engine::Component {
public:
    // The camera of the current level scene; none when no controller lives.
    static engine::Camera* MainCamera();
    static CameraController* Ins();

    engine::Ref<engine::Camera> camera;
    float defaultViewVal = 60.f;
    bool isChallenge = false;
    engine::Ref<InputController> inputController;
    // The touch camera reports the clicks itself, so it is also the touch input.
    engine::Ref<engine::TouchCamera> touchInput;
    engine::Ref<engine::TouchCamera> touchCamera;

    // Puts the camera into the pose of the play mode.
    void InitCamera();
    // The entry animation has ended: the touch camera may move the camera again, from a clean state, and
    // taps reach the board.
    void AnimEnd();
    void OnPauseGame(const EventStruct& es);
    void OnInputClick(const engine::Vec2& clickScreenPosition, bool isDoubleClick, bool isLongTap);

    void HoldTaps() { tapsHeld_ = true; }
    bool TapsHeld() const { return tapsHeld_; }

    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Ref<CameraController> ins_;
    static engine::Ref<engine::Camera> mainCamera_;
    int clickToken_ = 0;
    bool subscribed_ = false;
    bool tapsHeld_ = false;
};

}  // namespace game
