/*
 * Checks the level camera in its two play modes and the flight that brings the geese in.
 * MakeCamera sets the play mode, builds the camera object with its touch, tap and camera
 * controllers and runs a frame so that they start; input is then queued as pointer or scroll
 * events and taken up by the next frame. The flight is tested first as plain curve functions and
 * then on a full board, where fixed steps of 0.05 s show which wave is in the air. Taps are held
 * back during the entry and released by AnimEnd.
 */
#include <gtest/gtest.h>

#include "KindFixture.h"
#include "engine/camera/TouchCamera.h"
#include "game/level/input/InputController.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelplay/flow/EnterAnimation.h"

using game::CameraController;
using game::EnterAnimation;

namespace {

class CameraTest : public playtest::KindTest {
protected:
    // The camera object of a level scene, woken in the given play mode.
    CameraController* MakeCamera(game::PlayMode mode) {
        // The mode is set before the components exist because the controller picks its pose and
        // its drag and zoom settings from it.
        Level().setPlayMode(mode);
        auto* obj = engine::GameObject::Create("Main Camera");
        obj->setTag("MainCamera");
        auto* cam = obj->AddComponent<engine::Camera>();
        // This value is the base of the zoom limits and the one InitCamera returns to, so it is
        // set before the controller is added.
        cam->fieldOfView = 24.f;
        obj->AddComponent<engine::TouchCamera>();
        obj->AddComponent<game::InputController>();
        auto* cc = obj->AddComponent<CameraController>();
        Frame();  // starts
        return cc;
    }
    void Click(engine::Camera* cam, const engine::Vec3& world) {
        // The screen point is worked out once and used for press and release, so the pointer stays
        // put even if the goose starts in between and the pair counts as a click, not a drag.
        const engine::Vec2 p = ScreenOf(cam, world);
        engine::Input::QueuePointer({engine::PointerAction::Down, p});
        Frame();
        engine::Input::QueuePointer({engine::PointerAction::Up, p});
        Frame();
    }
};

TEST_F(CameraTest, MainModeLooksStraightDownAndNeitherDragsNorZooms) {
    Start();
    auto* cc = MakeCamera(game::PlayMode::Normal);
    engine::Camera* cam = CameraController::MainCamera();
    ASSERT_EQ(cam, cc->camera.get());
    EXPECT_EQ(cam->transform().position(), engine::Vec3(0.f, 115.f, 0.f));
    EXPECT_NEAR(cam->transform().forward().y, -1.f, 1e-5f);
    EXPECT_FALSE(cc->touchCamera->dragEnabled);
    EXPECT_FALSE(cc->touchCamera->zoomEnabled);
    // A drag does not move it.
    engine::Input::QueuePointer({engine::PointerAction::Down, {300.f, 600.f}});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        // The moves run from x = 340 to 300 + 40 * 5 = 500, where the pointer is then released.
        // The frames after that would show any glide of the camera.
        engine::Input::QueuePointer({engine::PointerAction::Move, {300.f + 40.f * i, 600.f}});
        Frame();
    }
    engine::Input::QueuePointer({engine::PointerAction::Up, {500.f, 600.f}});
    Frames(10);
    EXPECT_EQ(cam->transform().position(), engine::Vec3(0.f, 115.f, 0.f));
    EXPECT_FLOAT_EQ(cam->fieldOfView, 24.f);
}

TEST_F(CameraTest, TapsReachTheBoardOnlyAfterTheEntryAndEveryClickCounts) {
    Start();
    auto* cc = MakeCamera(game::PlayMode::Normal);
    engine::Camera* cam = cc->camera.get();
    auto* g = Goose(15, 15, 0.f);
    auto* wall = Goose(25, 15, 90.f);
    // Stands for the time of the entry flight: clicks are dropped until AnimEnd, and a dropped
    // click is not made up for later.
    cc->HoldTaps();
    Click(cam, g->transform().position());
    EXPECT_FALSE(g->IsMoving());
    EXPECT_TRUE(timeSwitches.empty());
    cc->AnimEnd();
    Click(cam, g->transform().position());
    EXPECT_TRUE(g->IsMoving() || !timeSwitches.empty());
    EXPECT_EQ(timeSwitches.size(), 1u);
    // A double tap is two clicks and two taps.
    RunUntil([&] { return !g->IsMoving(); }, 300);
    // Clearing the record once the first goose has come to rest leaves just the two clicks below
    // to be counted.
    timeSwitches.clear();
    Click(cam, wall->transform().position());
    Click(cam, wall->transform().position());
    EXPECT_EQ(timeSwitches.size(), 2u);
}

TEST_F(CameraTest, ChallengePoseZoomLimitsAndPauseMirror) {
    // The zoom factors must be in the public table before the camera starts. With a field of view
    // of 24 they give limits of 19.2 and 38.4.
    SetPublic({{"challengeScale", {0.8, 1.6}}});
    Start();
    auto* cc = MakeCamera(game::PlayMode::Challenge);
    engine::Camera* cam = cc->camera.get();
    auto* touch = cc->touchCamera.get();
    EXPECT_NEAR(glm::distance(cam->transform().position(), engine::Vec3(-2.7f, 120.f, -20.77f)), 0.f, 1e-4f);
    EXPECT_NEAR(cam->transform().eulerAngles().x, 80.f, 1e-3f);
    EXPECT_NEAR(cam->transform().eulerAngles().y, 8.f, 1e-3f);
    EXPECT_TRUE(touch->isAnimTime);
    EXPECT_TRUE(touch->dragEnabled && touch->zoomEnabled);
    EXPECT_FLOAT_EQ(touch->zoomMin, 24.f * 0.8f);
    EXPECT_FLOAT_EQ(touch->zoomMax, 24.f * 1.6f);
    // Wheel zoom stays inside the limits.
    for (int i = 0; i < 30; ++i) {
        engine::Input::QueueScroll({0.f, -1.f});
        Frame();
    }
    EXPECT_LE(cam->fieldOfView, 24.f * 1.6f + 1e-4f);

    Level().setIsPause(true);
    // No frame runs after the change of pause, so the touch camera has to be told at once and
    // cannot rely on a check in its update.
    EXPECT_TRUE(touch->isPause);
    Level().setIsPause(false);
    EXPECT_FALSE(touch->isPause);

    cc->AnimEnd();
    EXPECT_FALSE(touch->isAnimTime);
    // Moves the camera away by hand, so that InitCamera has to restore the whole pose and mark the
    // entry as running again.
    cam->transform().setPosition({5.f, 90.f, 3.f});
    cc->InitCamera();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 24.f);
    EXPECT_NEAR(glm::distance(cam->transform().position(), engine::Vec3(-2.7f, 120.f, -20.77f)), 0.f, 1e-4f);
    EXPECT_TRUE(touch->isAnimTime);
}

TEST(EnterAnimationCurve, StartAndControlPointsFollowTheFacing) {
    engine::Vec3 s, c2;
    const engine::Vec3 t(-3.5f, 0.f, 6.5f);
    // With yaw 0 the goose comes from behind, at z = -8, and on the target's side in x, here -8.
    // The second control point lies two units behind the target along the heading: 6.5 - 2 = 4.5,
    // so the goose arrives flying forwards.
    EnterAnimation::StartAndControl(t, 0.f, s, c2);
    EXPECT_EQ(s, engine::Vec3(-8.f, 0.01f, -8.f));
    EXPECT_EQ(c2, engine::Vec3(-3.5f, 0.f, 4.5f));
    const engine::Vec3 c1 = EnterAnimation::Control1(s, t);
    // In this example a fifth of the start plus four fifths of the target gives (-4.4, 0.002,
    // 3.6), and the control point lies 3 further along x.
    EXPECT_NEAR(c1.x, -1.4f, 1e-4f);
    EXPECT_NEAR(c1.y, 0.002f, 1e-5f);
    EXPECT_NEAR(c1.z, 3.6f, 1e-4f);
    struct Row {
        float yaw;
        engine::Vec3 target, start, control2;
    };
    // The heading sets the start on its own axis and the sign of the target sets the other: yaw 90
    // gives x = -8, and the target's z of -1.5 gives z = -8. A yaw of 359.9995 has to count as 0,
    // as rotations rarely come back exact. A diagonal such as 45 has no axis to fly in along, so
    // the second control point is the target itself.
    const Row rows[] = {
        {180.f, {2.5f, 0.f, 1.5f}, {8.f, 0.01f, 8.f}, {2.5f, 0.f, 3.5f}},
        {90.f, {2.5f, 0.f, -1.5f}, {-8.f, 0.01f, -8.f}, {0.5f, 0.f, -1.5f}},
        {270.f, {2.5f, 0.f, 1.5f}, {8.f, 0.01f, 8.f}, {4.5f, 0.f, 1.5f}},
        {359.9995f, {2.5f, 0.f, 1.5f}, {8.f, 0.01f, -8.f}, {2.5f, 0.f, -0.5f}},
        {45.f, {2.5f, 0.f, 1.5f}, {-8.f, 0.01f, 8.f}, {2.5f, 0.f, 1.5f}},
    };
    for (const Row& r : rows) {
        EnterAnimation::StartAndControl(r.target, r.yaw, s, c2);
        EXPECT_EQ(s, r.start) << r.yaw;
        EXPECT_EQ(c2, r.control2) << r.yaw;
    }
    // The argument is the goose's place counted from one, and each full twenty adds 0.15 s: 45 /
    // 20 = 2 waves, hence 0.3 s.
    EXPECT_FLOAT_EQ(EnterAnimation::WaveWait(19), 0.f);
    EXPECT_FLOAT_EQ(EnterAnimation::WaveWait(20), 0.15f);
    EXPECT_FLOAT_EQ(EnterAnimation::WaveWait(45), 0.3f);
}

class EnterTest : public CameraTest {};

TEST_F(EnterTest, GeeseFlyInWavesAndLandFacingTheirWaysAsTheCameraDrops) {
    Start();
    auto* cc = MakeCamera(game::PlayMode::Normal);
    std::vector<game::MovableBase*> geese;
    std::vector<engine::Vec3> targets;
    std::vector<engine::Quat> rotations;
    for (int i = 0; i < 45; ++i) {
        const float yaw = static_cast<float>((i % 4) * 90);
        // Five lines of nine geese on every second cell: i = 44 lands on (14, 22).
        auto* g = Goose(6 + i / 9 * 2, 6 + (i % 9) * 2, yaw);
        geese.push_back(g);
        // Play moves the geese out at once, so their places and rotations are kept beforehand for
        // the check at the end.
        targets.push_back(At(g));
        rotations.push_back(g->transform().localRotation());
    }
    int finished = 0;
    ASSERT_TRUE(EnterAnimation::Play(geese, [&] { ++finished; }));
    // The camera is up at once; each goose starts twice as far out.
    EXPECT_FLOAT_EQ(cc->camera->transform().position().y, 200.f);
    engine::Vec3 s, c2;
    EnterAnimation::StartAndControl(targets[0], 0.f, s, c2);
    EXPECT_EQ(At(geese[0]), 2.f * s);

    Frames(2, 0.05f);  // 0.1 s: the first wave flies, the others wait out
    // Index 18 is the nineteenth goose and the last of the first wave. Index 19 waits 0.15 s and
    // index 39 waits 0.3 s.
    EXPECT_NE(At(geese[18]), 2.f * s);
    EnterAnimation::StartAndControl(targets[19], 270.f, s, c2);
    EXPECT_EQ(At(geese[19]), 2.f * s);
    EnterAnimation::StartAndControl(targets[39], 270.f, s, c2);
    EXPECT_EQ(At(geese[39]), 2.f * s);
    Frames(2, 0.05f);  // 0.2 s
    EXPECT_NE(At(geese[19]), 2.f * s);

    Frames(27, 0.05f);  // 1.55 s
    EXPECT_FLOAT_EQ(cc->camera->transform().position().y, 115.f);
    EXPECT_EQ(finished, 0);
    Frames(14, 0.05f);  // 2.25 s: the last wave is still in the air
    // The last wave sets off at 0.3 s and is down by 2.35 s, well after the camera has settled.
    // The callback waits for that wave and not for the first to land.
    EXPECT_EQ(finished, 0);
    Frames(2, 0.05f);  // 2.35 s
    EXPECT_EQ(finished, 1);
    for (size_t i = 0; i < geese.size(); ++i) {
        // The comparison is exact: a goose must end on its cell and not merely near it.
        EXPECT_EQ(At(geese[i]), targets[i]) << i;
        EXPECT_EQ(geese[i]->transform().localRotation(), rotations[i]) << i;
    }
    // More frames after the landing show that the callback does not run a second time.
    Frames(20, 0.05f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
