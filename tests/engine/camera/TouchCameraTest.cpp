/*
 * Drives a touch-controlled camera through simulated pointer, touch and wheel input and checks
 * clicks, panning, drift, zoom, pause and bounds. Input is set or queued first and takes effect in
 * the next frame, so the helpers pair each input step with one Frame call. Clicks reach the tests
 * through a listener that fills a shared list. Time is counted in frames, so adding or removing a
 * Frame call can change which taps are long or double.
 */
#include "engine/camera/TouchCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Keeps the three listener arguments of one click, so tests can check order and flags after the
// gesture is over.
struct ClickRecord {
    Vec2 pos;
    bool isDouble;
    bool isLong;
};

// A camera 20 above the board looking straight down, as in the main mode.
class TouchCameraTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::SetSize(750, 1334);
        GameObject* go = GameObject::Create("camera");
        go->transform().setLocalPosition({0, 20, 0});
        go->transform().setLocalEulerAngles({90, 0, 0});
        cam = go->AddComponent<Camera>();
        touch = go->AddComponent<TouchCamera>();
        touch->AddClickListener([this](const Vec2& p, bool d, bool l) { clicks.push_back({p, d, l}); });
        // Runs one frame with the finger up, so the new components are past their first frame
        // before a test sends input.
        Frame();
    }
    void Press(Vec2 p) { Step(p, true); }
    void MoveTo(Vec2 p) { Step(p, true); }
    void Release(Vec2 p) { Step(p, false); }
    // The pointer must be set before the frame runs, or the camera would see this step one frame
    // late.
    void Step(Vec2 p, bool down) {
        Input::SetPointer(p, down);
        Frame();
    }
    // The cast keeps the fraction from being cut to zero. From (300, 400) to (300, 800) in 4 steps
    // the finger moves 100 pixels a frame. The release repeats the last position, so it adds no
    // movement of its own.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / steps));
        Release(to);
    }
    Vec3 camPos() const { return cam->transform().position(); }

    Camera* cam = nullptr;
    TouchCamera* touch = nullptr;
    std::vector<ClickRecord> clicks;
};

TEST_F(TouchCameraTest, TapIsOneClickAtItsPosition) {
    Press({300, 400});
    MoveTo({305, 402});  // within the threshold
    EXPECT_TRUE(clicks.empty()) << "a click waits for the release";
    Release({305, 402});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].pos, Vec2(305, 402));
    EXPECT_FALSE(clicks[0].isDouble);
    EXPECT_FALSE(clicks[0].isLong);
    // Further idle frames would reveal a click that is reported twice or late.
    Frames(3);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(camPos(), Vec3(0, 20, 0)) << "a tap does not move the camera";
}

TEST_F(TouchCameraTest, DragPansTheGroundUnderTheFingerAndIsNoClick) {
    // Without this the drift after the release would move the camera on, and the grabbed point
    // would no longer be under the finger.
    touch->inertiaEnabled = false;
    Vec3 grabbed = cam->ScreenToWorldPoint({300, 400, 20});  // on the ground y = 0
    ASSERT_NEAR(grabbed.y, 0.f, 1e-3f);
    Drag({300, 400}, {450, 700});
    EXPECT_TRUE(clicks.empty());
    // The same world point is projected again through the moved camera. It has to sit where the
    // finger ended, which ties the pan to the ground and not to a fixed speed.
    Vec3 nowAt = cam->WorldToScreenPoint(grabbed);
    EXPECT_NEAR(nowAt.x, 450.f, 0.05f);
    EXPECT_NEAR(nowAt.y, 700.f, 0.05f);
    EXPECT_NEAR(camPos().y, 20.f, 1e-4f) << "panning keeps the height";
    Vec3 still = camPos();
    Frames(5);
    EXPECT_EQ(camPos(), still) << "no drift without inertia";
}

TEST_F(TouchCameraTest, ReleasedDragDriftsThenStops) {
    Drag({300, 400}, {300, 800}, 4);
    Vec3 released = camPos();
    ASSERT_NE(touch->velocity(), Vec3(0.f));
    Frame();
    Vec3 after = camPos();
    EXPECT_NE(after, released);
    EXPECT_LT(after.z, released.z) << "drifts on the way it was dragged";
    // Long enough for the drift to end. The speed must become exactly zero rather than just very
    // small, since the positions below are compared without a tolerance.
    Frames(300);
    EXPECT_EQ(touch->velocity(), Vec3(0.f));
    Vec3 rest = camPos();
    Frame();
    EXPECT_EQ(camPos(), rest);
}

TEST_F(TouchCameraTest, SwitchesTurnDragAndZoomOff) {
    touch->dragEnabled = false;
    touch->zoomEnabled = false;
    Drag({300, 400}, {450, 700});
    Frames(10);
    EXPECT_EQ(camPos(), Vec3(0, 20, 0));
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap even when dragging is off";
    Input::QueueScroll({0, 3});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.f);
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(clicks.size(), 1u) << "taps still arrive";
}

TEST_F(TouchCameraTest, WheelZoomsWithinLimits) {
    touch->zoomMin = 30.f;
    touch->zoomMax = 50.f;
    Input::QueueScroll({0, 1});
    Frame();
    // From 60 one step would lead to 58, which is above the maximum of 50. The next scroll of 2
    // takes off 4 degrees, giving 46.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.f) << "the first step clamps into range";
    Input::QueueScroll({0, 2});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 46.f);
    Input::QueueScroll({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 30.f);
    Input::QueueScroll({0, -100});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.f);
}

TEST_F(TouchCameraTest, PinchZoomsWithinLimitsAndCancelsTheTap) {
    touch->zoomMin = 20.f;
    touch->zoomMax = 60.f;
    // The fingers go down in separate frames, so the first one starts as an ordinary press and the
    // second has to turn it into a pinch.
    Input::QueueTouch(0, PointerAction::Down, {300, 600});
    Frame();
    Input::QueueTouch(1, PointerAction::Down, {400, 600});
    Frame();
    EXPECT_TRUE(touch->pinching());
    Input::QueueTouch(1, PointerAction::Move, {500, 600});  // twice as far apart
    Frame();
    // The angle scales with the old distance over the new: 60 * 100 / 200 = 30. At 600 pixels
    // apart it would be 10 and is held at 20; at 1 pixel apart it is held at 60.
    EXPECT_NEAR(cam->fieldOfView, 30.f, 1e-3f);
    Input::QueueTouch(1, PointerAction::Move, {900, 600});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 20.f);
    Input::QueueTouch(1, PointerAction::Move, {301, 600});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.f);
    // The second finger lifts first, leaving one finger down. That one must neither start a pan
    // nor end as a tap.
    Input::QueueTouch(1, PointerAction::Up, {301, 600});
    Frame();
    Input::QueueTouch(0, PointerAction::Up, {300, 600});
    Frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(camPos(), Vec3(0, 20, 0)) << "the finger that stayed did not move";
}

TEST_F(TouchCameraTest, OrthographicZoomIsTheSize) {
    cam->orthographic = true;
    cam->orthographicSize = 10.f;
    touch->zoomMin = 5.f;
    touch->zoomMax = 12.f;
    // Scrolling backwards enlarges the view, here up to the limit of 12. The same limits must not
    // touch the field of view, which stays at 60.
    Input::QueueScroll({0, -5});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12.f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.f);
}

TEST_F(TouchCameraTest, PauseStopsEverythingAndResumes) {
    Drag({300, 400}, {300, 800}, 4);
    ASSERT_NE(touch->velocity(), Vec3(0.f));
    touch->isPause = true;
    Vec3 held = camPos();
    // Kept to compare with the speed after the pause, which must be lower: the drift resumes from
    // where it was and goes on slowing down.
    Vec3 v = touch->velocity();
    Frames(10);
    EXPECT_EQ(camPos(), held) << "the drift stops at once";
    Drag({300, 400}, {600, 400});
    Input::QueueScroll({0, 5});
    // The frame inside Press also takes in the queued scroll, so the wheel is tested while the
    // pause is on.
    Press({100, 100});
    Release({100, 100});
    EXPECT_EQ(camPos(), held);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60.f);
    EXPECT_TRUE(clicks.empty());
    touch->isPause = false;
    Frame();
    EXPECT_NE(camPos(), held) << "the drift goes on after the pause";
    EXPECT_GT(glm::length(v), glm::length(touch->velocity()));
}

TEST_F(TouchCameraTest, PressThatSpansThePauseIsNoClick) {
    Press({200, 200});
    // First order: the release falls inside the pause. The second press below is released after
    // the pause ended, but a paused frame in between is enough to void it.
    touch->isPause = true;
    Frame();
    Release({200, 200});
    touch->isPause = false;
    Frame();
    Press({200, 200});
    touch->isPause = true;
    Frame();
    touch->isPause = false;
    Release({200, 200});
    EXPECT_TRUE(clicks.empty());
    // An ordinary tap afterwards shows that the voided presses left nothing behind that blocks the
    // next one.
    Press({200, 200});
    Release({200, 200});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(TouchCameraTest, AnimTimeLeavesThePositionToTheAnimation) {
    touch->isAnimTime = true;
    Drag({300, 400}, {450, 700});
    Frames(10);
    EXPECT_EQ(camPos(), Vec3(0, 20, 0));
    Input::QueueScroll({0, 2});
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 56.f) << "zoom goes on";
    Press({10, 10});
    Release({10, 10});
    EXPECT_EQ(clicks.size(), 1u);
    // Moved from outside between frames. The camera must not write back a position it remembered
    // from before.
    cam->transform().setPosition({5, 30, 5});  // the animation moves it
    Frame();
    EXPECT_EQ(camPos(), Vec3(5, 30, 5));
}

TEST_F(TouchCameraTest, DoubleAndLongTaps) {
    Press({100, 100});
    Release({100, 100});
    // The second tap is 4 pixels and a couple of frames from the first, near enough to pair. The
    // pair is then used up, so the third tap does not join it.
    Press({104, 100});
    Release({104, 100});
    Press({100, 100});
    Release({100, 100});
    ASSERT_EQ(clicks.size(), 3u) << "every tap is a click";
    EXPECT_FALSE(clicks[0].isDouble);
    EXPECT_TRUE(clicks[1].isDouble);
    EXPECT_FALSE(clicks[2].isDouble) << "a third tap starts a new pair";
    // Half a second at 60 fps separates the next press from the last tap.
    Frames(30);
    Press({100, 100});
    Frames(40);  // 40 frames at 60 fps: longer than the long-tap time
    Release({100, 100});
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_TRUE(clicks[3].isLong);
    EXPECT_FALSE(clicks[3].isDouble) << "too long after the last tap";
}

TEST_F(TouchCameraTest, ResetCameraStateForgetsGesture) {
    Drag({300, 400}, {300, 800}, 4);
    ASSERT_NE(touch->velocity(), Vec3(0.f));
    Press({100, 100});
    // Called while the finger is still down, so it has to drop both the drift and the press in
    // progress.
    touch->ResetCameraState();
    EXPECT_EQ(touch->velocity(), Vec3(0.f));
    Vec3 at = camPos();
    Release({100, 100});
    Frames(3);
    EXPECT_TRUE(clicks.empty()) << "the forgotten press is no tap";
    EXPECT_EQ(camPos(), at) << "no drift after a reset";
}

TEST_F(TouchCameraTest, BoundsHoldTheCamera) {
    touch->useBounds = true;
    touch->boundsMin = {-1, -1};
    touch->boundsMax = {1, 1};
    // Unbounded, this drag would carry the camera about 7 units in x and 14 in z, far past the
    // limit of 1. The 60 frames after it let the drift push against the bounds too.
    Drag({300, 400}, {700, 1200});
    Frames(60);
    Vec3 p = camPos();
    EXPECT_LE(std::abs(p.x), 1.f + 1e-5f);
    EXPECT_LE(std::abs(p.z), 1.f + 1e-5f);
    EXPECT_FLOAT_EQ(p.y, 20.f);
}

TEST_F(TouchCameraTest, ListenerCanUnsubscribe) {
    int calls = 0;
    int token = touch->AddClickListener([&](const Vec2&, bool, bool) { ++calls; });
    Press({1, 1});
    Release({1, 1});
    touch->RemoveClickListener(token);
    Frames(30);
    Press({1, 1});
    Release({1, 1});
    // The fixture's own listener stays subscribed and counts both taps, so removing one token must
    // leave the other listener in place.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
