/*
 * Tests the props a player can use on the board: turning geese, removing them and shuffling.
 * Selecting a prop with setCurPropType changes what StartMoving does, so a tapped goose goes to
 * the prop instead of running, until the configured number of geese is used up and the prop falls
 * back to None. Other tests check when the stuck test follows a use, which geese the shuffle
 * picks, and how the prop button spends an owned prop or opens the dialog.
 */
#include <gtest/gtest.h>

#include "KindFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/levelplay/props/OuterShuffleSystem.h"
#include "game/levelplay/props/ProbItem.h"
#include "game/levelplay/props/PropUseHandler.h"
#include "game/player/model/UserModel.h"

using game::PropType;

namespace {

class PropsTest : public playtest::KindTest {
protected:
    // The base set-up comes first because it prepares the level and the listeners. The plane
    // starts hidden, and the handler bound here shows it while a prop is selected and hides it
    // when the use ends.
    void SetUp() override {
        KindTest::SetUp();
        plane = engine::GameObject::Create("objPlane");
        plane->SetActive(false);
        Listen(game::EventCode::SelectUseProp,
               [this](const game::EventStruct& e) { game::PropUseHandler::OnSelectUseProp(e, plane); });
    }
    float Yaw(const game::MovableBase* g) const { return g->transform().eulerAngles().y; }
    int DeadTipsAfter(float seconds) {
        const size_t before = deadTips.size();
        // Steps of 1/20 s. Adding 0.5 rounds to the nearest count, as a plain cast could lose a
        // frame: 0.9 s gives 18 frames. Only tips from this call are counted, so calls in a row
        // check neighbouring spans of time.
        Frames(static_cast<int>(seconds * 20.f + 0.5f), 0.05f);
        return static_cast<int>(deadTips.size() - before);
    }
    engine::GameObject* plane = nullptr;
};

TEST_F(PropsTest, TurnPropCountsItsGeeseAndTurnsTheSameGooseBackOnASecondTap) {
    Start();
    auto* a = Goose(15, 15, 0.f);
    Goose(5, 5, 90.f);
    Level().setCurPropType(PropType::TurnOut);
    // Selecting a prop sends UseProp with false; the true follows only when the use is complete.
    EXPECT_EQ(useProps, (std::vector<bool>{false}));
    EXPECT_TRUE(plane->activeSelf());
    a->StartMoving();
    EXPECT_NEAR(Yaw(a), 180.f, 0.01f);
    EXPECT_FALSE(a->IsMoving());
    EXPECT_EQ(Level().TurnOurProbCount(), 1);
    EXPECT_EQ(Level().CurPropType(), PropType::TurnOut);
    // The prop counts taps and not different geese, so the same goose uses up both turns and ends
    // where it began.
    a->StartMoving();
    EXPECT_NEAR(Yaw(a), 0.f, 0.01f);
    // turnNum 2 reached: the use is over.
    EXPECT_EQ(Level().TurnOurProbCount(), 0);
    EXPECT_EQ(Level().CurPropType(), PropType::None);
    EXPECT_FALSE(plane->activeSelf());
    EXPECT_EQ(useProps, (std::vector<bool>{false, true}));
    // The tips are still on after the first turn and go off last, when the use ends.
    EXPECT_EQ(movableTips, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(DeadTipsAfter(0.05f), 1);  // the stuck test at the next tween update
}

TEST_F(PropsTest, TurnPropOfOneEndsAfterOneGoose) {
    // Set before the level starts, so the use is over after a single goose: 90 turned by 180 gives
    // 270 and the prop is back at None.
    SetPublic({{"turnNum", 1}});
    Start();
    auto* a = Goose(15, 15, 90.f);
    Level().setCurPropType(PropType::TurnOut);
    a->StartMoving();
    EXPECT_NEAR(Yaw(a), 270.f, 0.01f);
    EXPECT_EQ(Level().CurPropType(), PropType::None);
}

TEST_F(PropsTest, RemovedGeeseVanishFromProbesAtOnceAndTheLastOfAUseIsCarriedAway) {
    Start();
    auto* behind = Goose(10, 15, 0.f);
    auto* a = Goose(15, 15, 0.f);
    auto* b = Goose(20, 20, 90.f);
    Goose(5, 5, 90.f);
    // Weak-style references, since the removed geese may be gone by the time they are checked; the
    // checks below test the reference before using it.
    engine::Ref<game::MovableBase> aRef(a), bRef(b);
    EXPECT_TRUE(behind->HasObstacles(100.f));
    Level().setCurPropType(PropType::Remove);
    a->StartMoving();
    // Until the saucer has taken it, the removed goose is no obstacle to anything.
    EXPECT_FALSE(behind->HasObstacles(100.f));
    EXPECT_EQ(Level().GetMovableByNode(a->gameObject()), nullptr);
    // moveNum is 2, so after one removal the use goes on with a count of 1. The second removal
    // ends it and sets the count back to 0.
    EXPECT_EQ(Level().RemovePropCount(), 1);
    EXPECT_EQ(Level().ComboCount(), 0);
    b->StartMoving();
    EXPECT_EQ(Level().RemovePropCount(), 0);
    EXPECT_EQ(Level().CurPropType(), PropType::None);
    // Both are carried away, the last one of the use too.
    Frames(3);
    EXPECT_FALSE(aRef && aRef->gameObject()->activeInHierarchy());
    EXPECT_FALSE(bRef && bRef->gameObject()->activeInHierarchy());
    // Four geese were placed and two removed; the one behind and the one at (5, 5) remain.
    EXPECT_EQ(Level().MovableList().size(), 2u);
}

TEST_F(PropsTest, TheStuckTestFollowsEachPropAfterItsOwnDelay) {
    Start();
    Goose(15, 15, 0.f);
    Goose(16, 15, 180.f);  // two geese facing each other: stuck
    Goose(5, 5, 90.f);
    auto* a = Goose(20, 20, 90.f);
    auto* b = Goose(22, 22, 90.f);
    Frame();
    Level().setCurPropType(PropType::Remove);
    a->StartMoving();
    // Cleared between the two taps: only the second one, which completes moveNum 2, starts the
    // delay being measured.
    deadTips.clear();
    b->StartMoving();
    // No tip by 0.9 s and exactly one by 1.1 s places the stuck test at about one second after a
    // removal.
    EXPECT_EQ(DeadTipsAfter(0.9f), 0);
    EXPECT_EQ(DeadTipsAfter(0.2f), 1);

    // The shuffle needs no tap on a goose; its delay runs from the selection, and the same pair of
    // checks puts it at about two seconds.
    Level().setCurPropType(PropType::Shuffle);
    deadTips.clear();
    EXPECT_EQ(DeadTipsAfter(1.9f), 0);
    EXPECT_EQ(DeadTipsAfter(0.2f), 1);
}

TEST_F(PropsTest, APressedElephantGoesToTheSelectedPropInsteadOfRunning) {
    Start();
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setPosition({0.f, 40.f, 0.f});
    camObj->transform().setEulerAngles({90.f, 0.f, 0.f});
    auto* cam = camObj->AddComponent<engine::Camera>();
    auto* e = Goose(15, 15, 0.f, "animal_Elephant", Kind(game::MovableType::Elephant));
    Goose(5, 5, 90.f);
    engine::Ref<game::MovableBase> ref(e);
    Frame();
    // The prop is selected before the press, so the elephant's own press handling has to pass the
    // tap on to the prop.
    Level().setCurPropType(PropType::Remove);
    const engine::Vec2 p = ScreenOf(cam, e->transform().position());
    engine::Input::QueuePointer({engine::PointerAction::Down, p});
    Frame();
    engine::Input::QueuePointer({engine::PointerAction::Up, p});
    Frame();
    // Taken by the prop (and carried away), not sent running.
    EXPECT_FALSE(ref && ref->IsMoving());
    EXPECT_EQ(Level().MovableList().size(), 1u);
    // Press and release together count as one removal, leaving one goose on the list and the use
    // still open.
    EXPECT_EQ(Level().RemovePropCount(), 1);
}

// The win doesn't wait for the use to finish: moveNum is 2 and only one goose was removed, yet the
// board is empty.
TEST_F(PropsTest, RemovingTheLastGooseWinsTheLevel) {
    Start();
    auto* a = Goose(15, 15, 0.f);
    Level().setCurPropType(PropType::Remove);
    a->StartMoving();
    EXPECT_EQ(Level().GameState(), 1);
}

TEST_F(PropsTest, ShuffleTakesTheOutermostSafeGooseThenItsNearestThenTheOuterRest) {
    Start();
    // Three geese in column 24 block each other when turned: never chosen.
    Goose(24, 24, 0.f);
    Goose(10, 24, 0.f);
    Goose(6, 24, 180.f);
    // Goose f2 is the outermost one that can be chosen. Measured in cells from it, n1 and n2 are
    // both about 1.4 away, n3 about 2.8 and n4 about 3.6, which gives the order expected below;
    // the tied pair comes out in the order it was placed.
    auto* f2 = Goose(24, 15, 0.f);
    auto* n1 = Goose(23, 16, 0.f);
    auto* n2 = Goose(23, 14, 0.f);
    auto* n3 = Goose(22, 17, 0.f);
    auto* n4 = Goose(21, 13, 0.f);
    const auto list = Level().MovableList();
    game::OuterShuffleSystem shuffle;
    EXPECT_EQ(shuffle.ExecuteShuffle(list, 4), (std::vector<game::MovableBase*>{f2, n1, n2, n3}));
    // More than there are: every safe goose once, with the warning.
    engine::LogCapture log;
    EXPECT_EQ(shuffle.ExecuteShuffle(list, 20), (std::vector<game::MovableBase*>{f2, n1, n2, n3, n4}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(shuffle.ExecuteShuffle(list, 0).empty());
    EXPECT_TRUE(shuffle.ExecuteShuffle({}, 3).empty());
    // The safety test leaves every goose as it was.
    EXPECT_NEAR(f2->transform().eulerAngles().y, 0.f, 0.01f);
}

TEST_F(PropsTest, ShuffleWithNoSafeGooseTurnsNothing) {
    Start();
    // Four geese in a row: a and b face each other, and the outer two stand right behind them.
    // Turned around, a would face the goose in row 14 and b the one in row 17, so neither way is
    // free. Only a and b are passed as candidates; the outer two matter as obstacles.
    auto* a = Goose(15, 15, 0.f);
    auto* b = Goose(16, 15, 180.f);
    Goose(14, 15, 0.f);
    Goose(17, 15, 180.f);
    engine::LogCapture log;
    EXPECT_TRUE(game::OuterShuffleSystem().ExecuteShuffle({a, b}, 3).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(PropsTest, PropButtonSpendsAnOwnedPropOrOffersTheDialog) {
    Start();
    auto* btnObj = engine::GameObject::Create("btnRemove");
    auto* add = engine::GameObject::Create("imgAdd", btnObj);
    auto* num = engine::GameObject::Create("imgNum", btnObj);
    auto* txt = engine::GameObject::Create("txtNum", num)->AddComponent<engine::ui::Text>();
    auto* item = btnObj->AddComponent<game::ProbItem>();
    // The parts are assigned before the first frame, after which the button must show the plus
    // sign and no number because nothing is owned.
    item->imgAdd = add;
    item->imgNum = num;
    item->txtNum = txt;
    item->propType = PropType::Remove;
    Frame();
    EXPECT_TRUE(add->activeSelf());
    EXPECT_FALSE(num->activeSelf());
    // With none owned, a click opens the dialog and selects no prop.
    item->OnClick();
    EXPECT_EQ(Count(views, "PropDialog"), 1);
    EXPECT_EQ(Level().CurPropType(), PropType::None);

    game::UserModel::Ins().AddTypeAward(7, 3, 2);  // two remove props
    // The award alone is not what the button listens for here; the UseProp event makes it show the
    // new count.
    game::EventMng::dispatchEvent(game::EventCode::UseProp, true);
    EXPECT_TRUE(num->activeSelf());
    EXPECT_EQ(txt->text(), "2");
    // The prop is spent as soon as it is selected, before any goose is tapped: the count goes from
    // 2 to 1.
    item->OnClick();
    EXPECT_EQ(Level().CurPropType(), PropType::Remove);
    EXPECT_EQ(game::UserModel::Ins().getItem(3), 1);
    EXPECT_EQ(txt->text(), "1");
}

}  // namespace
