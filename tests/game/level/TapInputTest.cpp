/*
 * Drives the tap input of a level by hand on a test board. The fixture starts the board, makes an
 * overhead camera and puts an InputController on the camera's object; a tap then aims the pointer
 * at a world point and calls TouchUpdate directly. What the tap did is read from the goose's
 * IsMoving and from the fixture's records of time switches, vibrations and prop selections.
 * Because the controller collects its canvases when it is created, the interface tests depend on
 * whether the canvas or the controller comes first.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/level/input/InputController.h"

using game::InputController;
using leveltest::TestGoose;

namespace {

class TapInputTest : public leveltest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Start();
        cam = OverheadCamera();
        // The controller has to sit on the object that carries the camera: without a camera it
        // logs an error and disables itself.
        input = cam->gameObject()->AddComponent<InputController>();
    }
    // A tap on the top of the goose's collider.
    void TapAt(const engine::Vec3& world) {
        PointAt(cam, world);
        // No frame runs here, so a check right after a tap sees whether the goose was started, not
        // how far it got.
        input->TouchUpdate();
    }
    void Tap(TestGoose* g) { TapAt(g->transform().position() + engine::Vec3(0.f, 1.f, 0.f)); }

    engine::Camera* cam = nullptr;
    InputController* input = nullptr;
};

TEST_F(TapInputTest, TapStartsTheListedGooseHit) {
    auto* g = Goose(15, 15, 90.f);
    Tap(g);
    EXPECT_TRUE(g->IsMoving());
    // Comparing whole vectors also catches a switch or vibration that is sent twice.
    EXPECT_EQ(timeSwitches, (std::vector<bool>{true}));
    EXPECT_EQ(vibrations, (std::vector<int32_t>{1}));
}

TEST_F(TapInputTest, TapsAreIgnoredWhilePaused) {
    auto* g = Goose(15, 15, 90.f);
    Level().setIsPause(true);
    Tap(g);
    EXPECT_FALSE(g->IsMoving());
    EXPECT_TRUE(timeSwitches.empty());
    EXPECT_TRUE(vibrations.empty());
}

// The controller from SetUp was created before any canvas existed, so it is replaced by one added
// after the panel is in place.
TEST_F(TapInputTest, TapsOverTheInterfaceAreIgnored) {
    // The interface is there when the input comes to life.
    engine::DestroyImmediate(input);
    auto* canvasObj = engine::GameObject::Create("Canvas");
    canvasObj->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::Create("panel", canvasObj);
    auto* rt = panel->AddComponent<engine::ui::RectTransform>();
    // Anchors from 0 to 1 with no size delta stretch the panel over the whole canvas, so the tap
    // hits it wherever the goose appears on screen.
    rt->setAnchorMin(engine::Vec2(0.f));
    rt->setAnchorMax(engine::Vec2(1.f));
    rt->setSizeDelta(engine::Vec2(0.f));
    panel->AddComponent<engine::ui::Image>();
    input = cam->gameObject()->AddComponent<InputController>();
    ASSERT_EQ(input->cachedCanvases().size(), 1u);

    auto* g = Goose(15, 15, 90.f);
    Tap(g);
    EXPECT_FALSE(g->IsMoving());
    EXPECT_TRUE(vibrations.empty());
    // The canvas stays in the controller's list; with its panel hidden the same tap gets through,
    // which shows that the panel was what stopped it.
    panel->SetActive(false);
    Tap(g);
    EXPECT_TRUE(g->IsMoving());
}

// The reverse order of the test above: the controller already exists when the canvas is made, so
// its list lacks that canvas and the tap goes through the panel.
TEST_F(TapInputTest, CanvasesMadeLaterAreNotTested) {
    auto* canvasObj = engine::GameObject::Create("Canvas");
    canvasObj->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::Create("panel", canvasObj);
    auto* rt = panel->AddComponent<engine::ui::RectTransform>();
    rt->setAnchorMin(engine::Vec2(0.f));
    rt->setAnchorMax(engine::Vec2(1.f));
    panel->AddComponent<engine::ui::Image>();
    auto* g = Goose(15, 15, 90.f);
    Tap(g);
    EXPECT_TRUE(g->IsMoving());
}

TEST_F(TapInputTest, CloudOverTheGooseTakesTheTap) {
    auto* g = Goose(15, 15, 90.f);
    engine::GameObject* cloud = engine::Instantiate(LoadTemplate("Assets/3dEffect/Cloud.json"), board, true);
    cloud->transform().setPosition(g->transform().position() + engine::Vec3(0.f, 3.f, 0.f));
    // From straight above and from a slant, the ray meets the cloud first.
    Tap(g);
    cam->transform().setPosition({0.f, 30.f, -20.f});
    cam->transform().setEulerAngles({55.f, 0.f, 0.f});
    Tap(g);
    EXPECT_FALSE(g->IsMoving());
    // A tap taken by the cloud leaves no trace at all, unlike a tap on a goose that cannot leave,
    // which still sends the time switch.
    EXPECT_TRUE(timeSwitches.empty());
    EXPECT_TRUE(vibrations.empty());
    engine::DestroyImmediate(cloud);
    Tap(g);
    EXPECT_TRUE(g->IsMoving());
}

TEST_F(TapInputTest, UnlistedPiecesAndEmptyGroundStartNothing) {
    auto* farmer = Goose(15, 15, 90.f, 0, 0, "animal_2001", nullptr, false);
    Tap(farmer);
    TapAt({5.f, 0.f, 5.f});
    EXPECT_FALSE(farmer->IsMoving());
    EXPECT_TRUE(vibrations.empty());
}

TEST_F(TapInputTest, TimeSwitchGoesOutEvenWhenTheGooseStays) {
    auto* g = Goose(15, 15, 90.f);
    Level().setCurPropType(game::PropType::TurnOut);
    Tap(g);
    EXPECT_FALSE(g->IsMoving());
    EXPECT_EQ(timeSwitches, (std::vector<bool>{true}));
    // In this mode the hit selects the goose for the prop instead of starting it, while the time
    // switch and the single vibration go out as for a normal tap.
    EXPECT_EQ(propSelects.back(), true);  // the goose goes to the prop
    EXPECT_EQ(vibrations.size(), 1u);
}

TEST_F(TapInputTest, FruitLevelHandsTheHitToTheFruitMode) {
    std::vector<std::string> handed;
    auto& eat = game::EatModeSeam::Instance();
    eat.clickHandler = [&](engine::GameObject* o) { handed.push_back(o->name()); };
    auto* g = Goose(15, 15, 90.f);
    input->isChallengeSheep = true;
    Tap(g);
    // The handler lives in a shared instance and captures the local vector by reference, so it is
    // cleared before the vector goes out of scope.
    eat.clickHandler = nullptr;
    EXPECT_EQ(handed, (std::vector<std::string>{"animal_2001"}));
    EXPECT_FALSE(g->IsMoving());
    EXPECT_TRUE(vibrations.empty());
}

TEST_F(TapInputTest, WithoutACameraTheInputSwitchesItselfOff) {
    engine::LogCapture log;
    auto* obj = engine::GameObject::Create("noCamera");
    auto* bad = obj->AddComponent<InputController>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InputController必须挂载在带有Camera组件的物体上"));
    EXPECT_FALSE(bad->enabled());
    auto* g = Goose(15, 15, 90.f);
    PointAt(cam, g->transform().position());
    // The direct call bypasses the enabled flag of the component, so the method itself has to cope
    // with the absent camera.
    bad->TouchUpdate();
    EXPECT_FALSE(g->IsMoving());
}

TEST_F(TapInputTest, FruitModeReviveLiftsThePauseAndPlaysOn) {
    auto& eat = game::EatModeSeam::Instance();
    EXPECT_FALSE(eat.isStuckDead());
    Level().setIsPause(true);
    // State 2 is a failed level and 0 a running one; the revive has to undo both the state and the
    // pause.
    Level().setGameState(2);
    eat.MoveableRevive();
    EXPECT_FALSE(Level().IsPause());
    EXPECT_EQ(Level().GameState(), 0);
}

}  // namespace
