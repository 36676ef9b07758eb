/*
 * Checks a component that, about two seconds after being enabled, makes one pass over its children
 * and sets them active or inactive by whether a camera sees their shape's box. Tests place
 * children around the camera, enable the root, run enough frames for the pass and read each
 * child's active flag. The pass is not repeated until the root is switched off and on again.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/components/Shape.h"
#include "game/foundation/scene/CullingComponent.h"

using engine::Vec3;
using game::CullingComponent;

namespace {

// A camera at the origin looking along +z; children in front of it, behind it and without a shape.
class CullingComponentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto* camObj = engine::GameObject::Create("Main Camera");
        // No target camera is set by default, so the component finds this one by its tag.
        camObj->setTag("MainCamera");
        camObj->AddComponent<engine::Camera>();
        root = engine::GameObject::Create("props");
        // The root stays inactive during set-up, so the delay starts only when a test enables it.
        root->SetActive(false);
        culling = root->AddComponent<CullingComponent>();
        inView = Child("inView", Vec3(0, 0, 10), true);
        behind = Child("behind", Vec3(0, 0, -10), true);
        // The box is 4 wide and centred on x = 4.5, so it spans 2.5 to 6.5 and its near side is in
        // view. A test of the centre alone would hide it.
        edge = Child("edge", Vec3(4.5f, 0, 10), true);  // centre outside, box reaching into the view
        bare = Child("bare", Vec3(0, 0, -10), false);
    }
    engine::GameObject* Child(const char* name, Vec3 at, bool shaped) {
        auto* c = engine::GameObject::Create(name, root);
        c->transform().setPosition(at);
        if (shaped) c->AddComponent<engine::Shape>()->setSize(Vec3(4, 1, 1));
        return c;
    }
    engine::GameObject* root = nullptr;
    CullingComponent* culling = nullptr;
    engine::GameObject *inView = nullptr, *behind = nullptr, *edge = nullptr, *bare = nullptr;
};

}  // namespace

TEST_F(CullingComponentTest, TwoSecondsAfterEnablingHidesWhatTheCameraCannotSee) {
    root->SetActive(true);
    // At the default step, 119 frames fall just short of two seconds and the two that follow pass
    // it.
    Frames(119);
    EXPECT_TRUE(behind->activeSelf()) << "not yet";
    Frames(2);
    EXPECT_TRUE(inView->activeSelf());
    EXPECT_FALSE(behind->activeSelf());
    EXPECT_TRUE(edge->activeSelf());
    EXPECT_TRUE(bare->activeSelf()) << "no shape: state kept";
}

TEST_F(CullingComponentTest, RunsOncePerEnablingAndShowsWhatCameBackIntoView) {
    root->SetActive(true);
    Frames(130);
    behind->transform().setPosition(Vec3(0, 0, 20));
    // Long enough for a second pass if the delay started over by itself.
    Frames(200);
    EXPECT_FALSE(behind->activeSelf()) << "a later move changes nothing";
    // Switching off and on starts a new delay, even within one frame. The child is inactive at
    // that point, so the pass has to consider inactive children too.
    root->SetActive(false);
    root->SetActive(true);
    Frames(130);
    EXPECT_TRUE(behind->activeSelf());
}

TEST_F(CullingComponentTest, UsesItsOwnCameraWhenGivenAndNothingWithoutAny) {
    auto* back = engine::GameObject::Create("back")->AddComponent<engine::Camera>();
    // Half a turn about y makes this camera look along -z, so the two results swap. The main
    // camera still exists, which shows that targetCamera is preferred.
    back->transform().setEulerAngles(Vec3(0, 180, 0));
    culling->targetCamera = back;
    root->SetActive(true);
    Frames(130);
    EXPECT_FALSE(inView->activeSelf());
    EXPECT_TRUE(behind->activeSelf());

    // Clears the world with its cameras. The fixture's pointers are stale from here on, so the
    // rest uses new objects.
    engine::Engine::Reset();
    auto* lone = engine::GameObject::Create("lone");
    auto* c = engine::GameObject::Create("c", lone);
    c->AddComponent<engine::Shape>();
    // Behind the origin, where the default camera's view would have hidden it.
    c->transform().setPosition(Vec3(0, 0, -50));
    lone->AddComponent<CullingComponent>();
    Frames(130);
    EXPECT_TRUE(c->activeSelf()) << "no camera: nothing changes";
}
