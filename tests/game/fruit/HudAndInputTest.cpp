/*
 * Checks the fruit level's interface and the route a real pointer takes to the board. Clicks are
 * queued as pointer events and handled on the next frames, so a test sees which of the interface
 * and the board took them, and the pause flag decides whether the board listens at all. Other
 * tests build the prop dialog by hand or call the level logic directly and then read the texts,
 * active flags and positions of the HUD objects. Clicks on geese have to wait until the camera
 * stands still.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/fruit/ui/EatPropUIItem.h"
#include "game/fruit/ui/EatStuckDeadUI.h"
#include "game/fruit/ui/SheepPropDialog.h"
#include "game/levelplay/camera/CameraController.h"
#include "game/levelui/dialog/NoAdUI.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using game::EatPropType;

// Adds real pointer clicks and a hand-opened prop dialog to the fixture.
class HudAndInputTest : public fruittest::FruitTest {
  protected:
    // A click at the goose's screen point, through the touch camera and level play's tap input.
    void Click(const engine::Vec3& world) {
        // The point is worked out once and used for both press and release, so the camera must not
        // move between the two frames. Each event gets a frame of its own, so the press is handled
        // before the release arrives.
        const engine::Vec3 s = game::CameraController::MainCamera()->WorldToScreenPoint(world);
        engine::Input::QueuePointer({engine::PointerAction::Down, {s.x, s.y}});
        Frame();
        engine::Input::QueuePointer({engine::PointerAction::Up, {s.x, s.y}});
        Frame();
    }
    void ClickGoose(game::EatAnimalBase* g) {
        // Aims one unit above the goose's origin, at its body and not at the ground it stands on.
        Click(g->transform().position() + engine::Vec3(0.f, 1.f, 0.f));
    }
    // Builds the dialog from its template and calls onShow directly, so it is not recorded in
    // views. Showing it pauses the game, and the caller has to close it to lift the pause.
    game::SheepPropDialog* OpenDialog(EatPropType type) {
        auto tpl = engine::AssetManager::Load<engine::Template>("Assets/uiPrefab/SheepPropDialog.json");
        EXPECT_TRUE(tpl);
        auto* obj = engine::Instantiate(tpl);
        auto* dialog = obj->GetComponent<game::SheepPropDialog>();
        dialog->onShow(std::any(type));
        return dialog;
    }
};

TEST_F(HudAndInputTest, ATapReachesTheBoardOnceAndNeverWhilePaused) {
    Board({Goose(10, 10, 0.f), Goose(15, 20, 0.f)});
    Enter();
    Seconds(1.6f);  // the camera's drop is over
    auto* g = G(10, 10);
    state().setIsPause(true);  // a dialog is open
    // This click must be dropped, not kept for later: the single eatClick counted further down
    // covers both clicks.
    ClickGoose(g);
    EXPECT_FALSE(g->IsMoving());
    EXPECT_EQ(Count(sounds, "eatClick"), 0);
    state().setIsPause(false);
    ClickGoose(g);
    EXPECT_EQ(Count(sounds, "eatClick"), 1);  // one route only
    // By now the goose may be running or may already have left the ground; either proves that the
    // tap arrived.
    EXPECT_TRUE(g->IsMoving() || !g->IsGround());
}

TEST_F(HudAndInputTest, APressOnTheInterfaceNeverTapsTheBoard) {
    Board({Goose(15, 2, 0.f)});
    Enter();
    Seconds(1.6f);
    // The goose lies under the prop buttons' row on the screen.
    auto* item = logic().gameUI->propItems[1].get();
    // The button's position goes to the pointer as it is, without the camera conversion that Click
    // does for the board.
    const engine::Vec3 p = item->transform().position();
    engine::Input::QueuePointer({engine::PointerAction::Down, {p.x, p.y}});
    Frame();
    engine::Input::QueuePointer({engine::PointerAction::Up, {p.x, p.y}});
    Frame();
    EXPECT_EQ(Count(sounds, "eatClick"), 0);
    // No stock was given, so the button answers a press by opening the dialog.
    EXPECT_TRUE(Opened("SheepPropDialog"));  // the button took it
}

TEST_F(HudAndInputTest, ThePropDialogsTextAndPause) {
    struct Case {
        EatPropType type;
        int moveNum;
        int refreshNum;
        std::string text;
        std::string placement;
    };
    // A refresh number of 0 reads as 1 in the text, while 4 is shown as 4. Eliminate names one
    // kind of fruit whatever the table says.
    for (const Case& c : {Case{EatPropType::Remove, 3, 5, "选择3只鹅鹅挪走", "羊挪走"},
                          Case{EatPropType::Fresh, 3, 0, "随机1只鹅鹅调转方向", "羊刷新"},
                          Case{EatPropType::Fresh, 3, 4, "随机4只鹅鹅调转方向", "羊刷新"},
                          Case{EatPropType::Eliminate, 0, 0, "选择1种水果直接消除", "羊消除"}}) {
        SetPublic({{"fruitMoveNum", c.moveNum}, {"fruitRefreshNum", c.refreshNum}});
        auto* dialog = OpenDialog(c.type);
        EXPECT_EQ(dialog->txtDesc->text(), c.text);
        EXPECT_EQ(dialog->propName, c.placement);
        EXPECT_TRUE(state().IsPause());
        // Counting the active titles catches a leftover one, which the check of the expected index
        // alone would miss.
        int shown = 0;
        for (engine::Transform* t : dialog->imgTitles->transform().children())
            shown += t->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(dialog->imgTitles->transform()
                        .GetChild(game::SheepPropDialog::getPropIndex(c.type))
                        ->gameObject()
                        ->activeSelf());
        // Closing has to lift the pause, or the next case would find it already set and prove
        // nothing.
        dialog->ColoseUI();
        Frame();
        EXPECT_FALSE(state().IsPause());
    }
}

TEST_F(HudAndInputTest, ATicketBuysThePropWhichAppliesWithoutTouchingTheInventory) {
    Board({Goose(10, 10, 0.f), Fruit(10, 14, 2), Goose(20, 20, 0.f)});
    Enter();
    um().AddTypeAward(9, 5, 1);  // one no-ad ticket (item 5 of the tables' ticket award)
    auto* dialog = OpenDialog(EatPropType::Eliminate);
    ASSERT_TRUE(dialog->adUI);
    dialog->ClickVideoUse();
    Frame();
    // The ticket is spent and the prop is armed at once, while the count of item 13 stays at 0.
    EXPECT_EQ(um().getItem(5), 0);
    EXPECT_EQ(logic().CurPropType(), EatPropType::Eliminate);
    EXPECT_EQ(um().getItem(13), 0);
    EXPECT_FALSE(state().IsPause());
}

TEST_F(HudAndInputTest, TheStuckWarningPointsThirtyAboveTheThirdPropButtonAndStaysPut) {
    // The two geese face each other in neighbouring cells, so neither can move and the level
    // counts as stuck.
    Board({Goose(10, 10, 90.f), Goose(11, 10, 270.f, 2)});
    Enter();
    logic().CheckStuckDead();
    auto* stuck = logic().gameUI->stuckDeadUI.get();
    ASSERT_TRUE(stuck->gameObject()->activeSelf());
    engine::Transform* parent = stuck->transform().parent();
    // The button sits under another parent, so its position is brought into the space of the
    // warning's parent before the two are compared.
    const engine::Vec3 target =
        parent->InverseTransformPoint(logic().gameUI->propItems[2]->transform().position());
    const engine::Vec3 at = stuck->finger->transform().localPosition();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y + 30.f, 1e-3f);
    // Zero serves as a marker: if the second check placed the finger again, it would jump back to
    // 30 above the button.
    stuck->finger->transform().setLocalPosition({0.f, 0.f, 0.f});
    logic().CheckStuckDead();  // still shown: nothing moves
    EXPECT_EQ(stuck->finger->transform().localPosition(), engine::Vec3(0.f));
    logic().gameUI->ShowStuckDeadUI(false);
    EXPECT_FALSE(stuck->gameObject()->activeSelf());
}

TEST_F(HudAndInputTest, TheShadowNoticePulsesAndGoesAfterFourSeconds) {
    Board({Goose(10, 10, 0.f)});
    Enter();
    game::EventMng::dispatchEvent(game::EventCode::ShadowStutterEvt);
    engine::Transform* notice = logic().gameUI->transform().Find(game::EatGameUI::kShadowTip);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    // The notice is near the top of its pulse at 0.8 s, and the later check falls at 4.1 s, just
    // after it has gone.
    Seconds(0.8f);
    EXPECT_NEAR(notice->localScale().x, 1.08f, 0.01f);
    Seconds(3.3f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
}

TEST_F(HudAndInputTest, ThePropTipHidesTheButtonsWhileAPropWaits) {
    Board({Goose(10, 10, 0.f), Fruit(3, 3, 1)});
    Enter();
    logic().UseProp(EatPropType::Eliminate);
    EXPECT_TRUE(logic().gameUI->movableTip->activeSelf());
    EXPECT_FALSE(logic().gameUI->propCon->activeSelf());
    // The tip's second child holds the text.
    EXPECT_EQ(logic()
                  .gameUI->movableTip->transform()
                  .GetChild(1)
                  ->gameObject()
                  ->GetComponent<engine::ui::Text>()
                  ->text(),
              "选择1种水果直接消除");
    // The tap on the fruit uses the prop up, and that is what swaps the tip for the buttons again.
    logic().ClickHitObj(F(3, 3)->gameObject());
    EXPECT_FALSE(logic().gameUI->movableTip->activeSelf());
    EXPECT_TRUE(logic().gameUI->propCon->activeSelf());
}

}  // namespace
