/*
 * Checks the interface root that UIRootBuilder makes and the UIManager calls that act on the whole
 * of it. The fixture has already built the root, so each test starts with a live manager and empty
 * layers. Covered are the lookup of the layer nodes, the input mask, survival across scene loads,
 * canvas scaling, scene loading through the manager and the clearing of views. Some tests tear
 * down part of the root on purpose, after which the fixture's manager pointer is of limited use.
 */
#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/common/util/ConstantFun.h"

namespace {

using engine::GameObject;

// The builder has already filled the node members. Running InitNode again must reach the same
// objects by their paths, so the names and nesting in the builder have to agree with the paths it
// looks up.
TEST_F(ViewTest, RootHasTheTreeInitNodeLooksUp) {
    auto* builtCanvas = manager->canvas.get();
    auto* builtDialog = manager->dialog.get();
    manager->InitNode();
    EXPECT_EQ(manager->canvas.get(), builtCanvas);
    EXPECT_EQ(manager->dialog.get(), builtDialog);
    EXPECT_EQ(manager->view.get(), GameObject::Find("Canvas/ui/view"));
    EXPECT_EQ(manager->tips.get(), GameObject::Find("Canvas/ui/tips"));
    EXPECT_EQ(manager->top.get(), GameObject::Find("Canvas/ui/top"));
    EXPECT_NE(GameObject::Find("Canvas/Camera"), nullptr);
    // The mask starts off; Find sees active objects only.
    EXPECT_EQ(GameObject::Find("Canvas/maskBg"), nullptr);
    // Layers draw in their order: view, dialog, tips, top.
    EXPECT_LT(manager->view->transform().GetSiblingIndex(), manager->dialog->transform().GetSiblingIndex());
    EXPECT_LT(manager->tips->transform().GetSiblingIndex(), manager->top->transform().GetSiblingIndex());
}

TEST_F(ViewTest, OutControlSwitchesTheMask) {
    manager->OutControl(true);
    EXPECT_TRUE(manager->maskBg->activeSelf());
    manager->OutControl(false);
    EXPECT_FALSE(manager->maskBg->activeSelf());
}

TEST_F(ViewTest, TheFirstManagerStaysRegisteredAndItsTreeSurvivesSceneLoads) {
    EXPECT_EQ(game::UIManager::Instance(), manager);
    // A second Build answers the first manager, so the root can be asked for again without
    // replacing the open views.
    EXPECT_EQ(game::UIRootBuilder::Build(), manager);  // a later one does not replace it

    GameObject* dialog = OpenObject("SetDialog", game::ViewLayer::dialog);
    // Stands for an ordinary scene object. It is held in a Ref so that Alive can still be asked
    // after the scene load has destroyed it.
    engine::Ref<GameObject> sceneObject = GameObject::Create("Level");
    engine::SceneLoader::RegisterScene("Home", [] { GameObject::Create("HomeScene"); });
    auto load = engine::SceneLoader::LoadSceneAsync("Home");
    Frames(2);
    engine::SceneLoader::UnregisterScene("Home");
    ASSERT_TRUE(load.isDone());
    EXPECT_FALSE(engine::Alive(sceneObject));
    EXPECT_EQ(game::UIManager::Instance(), manager);
    EXPECT_TRUE(engine::Alive(engine::Ref<GameObject>(dialog)));
    // Opening the same name again answers the object that was open before the load, so the
    // manager's record of its views survives together with the tree.
    EXPECT_EQ(OpenObject("SetDialog", game::ViewLayer::dialog), dialog);
}

// The height is in canvas units and not pixels. At 1080 x 2400 the canvas still measures 1334
// units, so one unit covers 2400 / 1334, about 1.8 pixels. With no canvas the answer is an empty
// optional, which callers must test before they use it.
TEST_F(ViewTest, CanvasHeightFollowsTheReferenceHeight) {
    EXPECT_NEAR(*manager->CanvasHeight(), 1334.f, 1e-3f);
    engine::Screen::SetSize(1080, 2400);
    EXPECT_NEAR(*manager->CanvasHeight(), 1334.f, 1e-3f);
    manager->canvas.reset();
    EXPECT_FALSE(manager->CanvasHeight().has_value());
}

TEST_F(ViewTest, TheToastShortcutFallsBackToTheLogOnceTheManagerIsGone) {
    // Takes effect at once, without a frame, and the manager goes with the canvas. The fixture's
    // manager is a plain pointer, so nothing below may use it.
    engine::DestroyImmediate(manager->canvas.get());
    EXPECT_EQ(game::UIManager::Instance(), nullptr);
    engine::LogCapture log;
    game::ConstantFun::ShowTip("x");
    EXPECT_TRUE(log.Contains("ShowTip: x"));
}

// A missing scene still finishes the task, but skips the callback and logs the bare scene name
// instead of a full address.
TEST_F(ViewTest, AsyncLoadSceneRunsItsCallbackOrLogsTheFailure) {
    engine::LogCapture log;
    bool called = false;
    auto missing = manager->AsyncLoadScene("NoScene", [&](const engine::LoadedScene&) { called = true; });
    Frames(5);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "场景加载失败: NoScene"));

    engine::SceneLoader::RegisterScene("Game", [] { GameObject::Create("GameScene"); });
    std::string heard;
    // The callback writes to heard by reference, so the frames that follow must deliver the scene
    // while heard still exists.
    manager->AsyncLoadScene("Game", [&](const engine::LoadedScene& s) { heard = s.name; });
    Frames(5);
    engine::SceneLoader::UnregisterScene("Game");
    EXPECT_EQ(heard, "Game");
}

TEST_F(ViewTest, CleanAllViewDestroysEveryView) {
    OpenObject("SetDialog", game::ViewLayer::dialog);
    OpenObject("DayTaskDialog", game::ViewLayer::tips);
    manager->CleanAllView();
    // An object whose destruction was requested can stay in its parent's child list for a while,
    // so the counts are read after a frame.
    Frame();
    EXPECT_EQ(manager->dialog->transform().childCount(), 0);
    EXPECT_EQ(manager->tips->transform().childCount(), 0);
}

}  // namespace
