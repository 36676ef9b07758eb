#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class InputTest : public WorldTest {};

// Records what an Update sees, to show the state is in place before components run.
class PointerProbe : public Component {
public:
    std::vector<bool> downs;
protected:
    void Update() override { downs.push_back(Input::GetMouseButtonDown(0)); }
};

TEST_F(InputTest, DownAndUpLastExactlyOneFrame) {
    Input::SetPointer({100, 200}, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "queued events wait for the next frame";
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SetPointer({100, 200}, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1)) << "only the primary button exists";
}

TEST_F(InputTest, StateIsInPlaceBeforeUpdates) {
    auto* probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
    Frame();
    Input::SetPointer({5, 5}, true);
    Frames(2);
    EXPECT_EQ(probe->downs, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowOnTwoFrames) {
    Input::QueuePointer({PointerAction::Down, {10, 10}});
    Input::QueuePointer({PointerAction::Move, {12, 10}});
    Input::QueuePointer({PointerAction::Up, {12, 10}});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(10, 10, 0)) << "the press shows where it happened";
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(12, 10, 0));
}

TEST_F(InputTest, RepeatedDownOrStrayUpOnlyMovesThePointer) {
    Input::QueuePointer({PointerAction::Up, {3, 4}});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(3, 4, 0));
    Input::QueuePointer({PointerAction::Down, {3, 4}});
    Frame();
    Input::QueuePointer({PointerAction::Down, {6, 4}});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec3(6, 4, 0));
}

TEST_F(InputTest, HoverMovesPointerWithoutTouches) {
    Input::SetPointer({40, 50}, false);
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vec3(40, 50, 0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MousePressIsTouchZeroThroughItsPhases) {
    Input::SetPointer({10, 20}, true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 20));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SetPointer({15, 22}, true);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 2));
    Input::SetPointer({15, 22}, false);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch shows on its last frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesKeepOrderAndOwnPhases) {
    Input::QueueTouch(0, PointerAction::Down, {100, 100});
    Frame();
    Input::QueueTouch(3, PointerAction::Down, {300, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "finger 0 drives the primary pointer";
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 100, 0)) << "other fingers leave the pointer alone";

    Input::QueueTouch(3, PointerAction::Move, {310, 300});
    Input::QueueTouch(0, PointerAction::Cancel, {100, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(5).phase, Touch{}.phase) << "out of range gives a default touch";
    EXPECT_EQ(Input::GetTouch(-1).fingerId, 0);
}

TEST_F(InputTest, ScrollLastsOneFrameAndAddsUp) {
    Input::QueueScroll({0, 1});
    Input::QueueScroll({0, 2});
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 3));
    Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
}

TEST_F(InputTest, ResetForgetsStateAndQueue) {
    Input::SetPointer({1, 1}, true);
    Frame();
    Input::SetPointer({1, 1}, false);
    Engine::Reset();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the queued release went with the reset";
    Input::SetPointer({1, 1}, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "pending state was reset too";
}

}  // namespace
