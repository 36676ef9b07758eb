/*
 * Plays the special goose kinds on a small board: bomb, countdown, elephant, rebound and farmer.
 * Each test places one goose of the kind, often with a plain goose as obstacle, triggers it by
 * StartMoving, an event or a pointer press, and then steps frames past the expected delay. Delays
 * are pinned from both sides: one check just before the moment and one just after. Failures,
 * sounds and switches are read from what the fixture recorded.
 */
#include <gtest/gtest.h>

#include "KindFixture.h"
#include "engine/render/components/TextMesh.h"
#include "game/levelplay/kinds/MovableBomb.h"
#include "engine/physics/BoxCollider.h"
#include "game/levelplay/kinds/MovableElephant.h"
#include "game/levelplay/kinds/MovableFarmer.h"
#include "game/levelplay/kinds/MovableRebound.h"
#include "game/levelplay/kinds/MovableTime.h"

using game::BombType;
using game::MovableType;

namespace {

class KindsTest : public playtest::KindTest {
protected:
    // Runs the goose until it stops (a bump) or leaves.
    void Bump(game::MovableBase* g) {
        g->StartMoving();
        // 300 frames are 5 seconds, after which the wait gives up even if the goose is still
        // moving.
        RunUntil([&] { return !g->IsMoving(); }, 300);
    }
};

TEST_F(KindsTest, BombFuseBurnsWithEveryCollisionAndBlowsUpAtTheLast) {
    Start();
    // The fuse is the mechanism's value, 3 here. The goose three rows ahead is the obstacle for
    // all three bumps; nothing puts the bomb back in between, so starting again right behind the
    // obstacle counts as a collision as well.
    auto* bomb = Goose<game::MovableBomb>(10, 15, 0.f, "animal_Bomb", Kind(MovableType::Bomb, 3));
    Goose(13, 15, 0.f);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->BombCount(), 3);

    Bump(bomb);
    EXPECT_EQ(bomb->BombCount(), 2);
    EXPECT_EQ(bomb->bombType, BombType::Fire);
    Bump(bomb);
    EXPECT_EQ(bomb->bombType, BombType::Smoke);
    EXPECT_EQ(Count(sounds, "baozha"), 0);
    Bump(bomb);
    EXPECT_EQ(bomb->BombCount(), 0);
    EXPECT_EQ(bomb->bombType, BombType::Bomb);
    EXPECT_EQ(Count(sounds, "baozha"), 1);

    // The checks at 0.4, 0.6 and 1.1 seconds show the order: the bomb is hidden first, and the
    // level fails only later, between 0.6 and 1.1 seconds after the blast.
    Frames(8, 0.05f);  // 0.4 s
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
    Frames(4, 0.05f);  // 0.6 s
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(fails.empty());
    Frames(10, 0.05f);  // 1.1 s
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0], bomb);
}

// A fuse of 1 that reaches zero goes to Fire, not on to Bomb. More hits leave it there, so it
// makes no blast sound and no failure.
TEST_F(KindsTest, BeingStruckBurnsTheFuseAndABombOfOneOnlyLights) {
    Start();
    auto* bomb = Goose<game::MovableBomb>(15, 15, 0.f, "animal_Bomb", Kind(MovableType::Bomb, 1));
    auto* runner = Goose(11, 15, 0.f);
    Bump(runner);  // runs into the bomb from behind
    EXPECT_EQ(bomb->BombCount(), 0);
    EXPECT_EQ(bomb->bombType, BombType::Fire);
    Bump(runner);
    EXPECT_EQ(bomb->bombType, BombType::Fire);
    // Two seconds, well past the 1.1 seconds within which a real blast has reported its failure.
    Frames(40, 0.05f);
    EXPECT_TRUE(fails.empty());
    EXPECT_EQ(Count(sounds, "baozha"), 0);
    EXPECT_TRUE(bomb->gameObject()->activeSelf());
}

TEST_F(KindsTest, CountdownStartsAtTheFirstTapSmokesAtFiftyAndFails) {
    Start();
    auto* t = Goose<game::MovableTime>(15, 15, 0.f, "animal_Time", Kind(MovableType::Time, 60));
    Goose(16, 15, 0.f);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->txtTime);
    EXPECT_EQ(t->txtTime->text(), "60");
    // Three whole seconds pass before the switch event, and none of them may be taken off the 60.
    Frames(3, 1.f);
    EXPECT_EQ(t->lifeTime, 60);  // no tap yet

    // The fixture listens to this event too, so this true becomes the first entry of timeSwitches.
    game::EventMng::dispatchEvent(game::EventCode::MovableTimeSwitch, true);  // a tap on any goose
    EXPECT_FALSE(t->isFirst);
    Frames(10, 1.f);
    EXPECT_EQ(t->lifeTime, 50);
    EXPECT_EQ(t->txtTime->text(), "50");
    const float scaleAt50 = t->txtTime->transform().localScale().x;
    Frame(1.f);
    EXPECT_NE(t->txtTime->transform().localScale().x, scaleAt50);  // the label pulses
    // A frame of 1.3 s takes one second only.
    Frame(1.3f);
    EXPECT_EQ(t->lifeTime, 48);
    // One frame of 1 s and one of 1.3 s took the count from 50 to 48, so 48 more frames of a
    // second bring it exactly to zero.
    Frames(48, 1.f);
    EXPECT_EQ(t->lifeTime, 0);
    EXPECT_EQ(Count(sounds, "baozha"), 1);
    EXPECT_TRUE(fails.empty());
    // The blast sounds at zero, but the failure follows only within the next 1.1 seconds.
    Frames(11, 0.1f);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0], t);
    // The first entry is the switch sent above; the last must be the false sent when the time ran
    // out.
    ASSERT_GE(timeSwitches.size(), 2u);
    EXPECT_FALSE(timeSwitches.back());  // every countdown stops
}

TEST_F(KindsTest, ACountdownThatLeftTheBoardNeverFails) {
    Start();
    auto* t = Goose<game::MovableTime>(15, 15, 0.f, "animal_Time", Kind(MovableType::Time, 3));
    Goose(5, 5, 90.f);  // keeps the level going
    game::EventMng::dispatchEvent(game::EventCode::MovableTimeSwitch, true);
    t->StartMoving();
    RunUntil([&] { return t->Runner() != nullptr; }, 300);
    ASSERT_NE(t->Runner(), nullptr);  // on the race track, off the list
    // Six seconds, twice the whole countdown of 3, so a countdown still running would have ended
    // by now.
    Frames(60, 0.1f);
    EXPECT_TRUE(fails.empty());
    EXPECT_EQ(Count(sounds, "baozha"), 0);
}

TEST_F(KindsTest, ElephantRunsOnAShortPressAndIgnoresTaps) {
    Start();
    auto* cam = OverheadCamera();
    auto* e = Goose<game::MovableElephant>(15, 15, 0.f, "animal_Elephant", Kind(MovableType::Elephant));
    Frame();
    // Other kinds start running on this call; the elephant must still stand after five frames,
    // since it runs only on a press and release of its own.
    e->StartMoving();  // the tap input's reaction
    Frames(5);
    EXPECT_FALSE(e->IsMoving());
    // The press is aimed by projecting the elephant's position through the overhead camera, so it
    // lands on the elephant whatever the screen size.
    const engine::Vec2 p = ScreenOf(cam, e->transform().position());
    engine::Input::QueuePointer({engine::PointerAction::Down, p});
    Frame();
    EXPECT_EQ(Count(sounds, "daxiang"), 1);
    // Down and Up are queued with a frame between them: the sound belongs to the press, the run to
    // the release.
    engine::Input::QueuePointer({engine::PointerAction::Up, p});
    Frame();
    EXPECT_TRUE(e->IsMoving());
    EXPECT_EQ(e->CoinCount(), 0);
    EXPECT_FALSE(e->IsFinish());
}

TEST_F(KindsTest, ElephantTurnsOnASlideAgainstItsFacingOnly) {
    Start();
    auto* cam = OverheadCamera();
    auto* e = Goose<game::MovableElephant>(15, 15, 0.f, "animal_Elephant", Kind(MovableType::Elephant));
    Frame();
    const engine::Vec3 start = e->transform().position();
    const engine::Vec2 p = ScreenOf(cam, start);
    // Sideways: nothing, and the press ends.
    engine::Input::QueuePointer({engine::PointerAction::Down, p});
    Frame();
    // The elephant faces +z, so a slide of 40 along screen x is across its facing. It ends the
    // drag, and the release that follows starts no run.
    engine::Input::QueuePointer({engine::PointerAction::Move, p + engine::Vec2(40.f, 0.f)});
    Frame();
    EXPECT_FALSE(e->isDragging);
    engine::Input::QueuePointer({engine::PointerAction::Up, p + engine::Vec2(40.f, 0.f)});
    Frame();
    EXPECT_FALSE(e->IsMoving());
    EXPECT_NEAR(e->transform().eulerAngles().y, 0.f, 0.01f);

    // The finger moves toward -z (down the screen): the elephant steps 5 ahead and faces -z, its body on the
    // same cells as before.
    const engine::Bounds body = e->GetComponent<engine::BoxCollider>()->bounds();
    // Body and model are noted before the turn. The elephant's origin sits at one end of its body,
    // so a half turn alone would swing the body to the other side; moving the origin 5 ahead as
    // well puts it back on the same cells.
    const engine::Vec3 model = e->transform().GetChild(0)->position();
    engine::Input::QueuePointer({engine::PointerAction::Down, p});
    Frame();
    engine::Input::QueuePointer({engine::PointerAction::Move, p + engine::Vec2(0.f, -40.f)});
    Frame();
    // Either the slide is still marked or the press has already been ended by it; both count as
    // the slide having been taken.
    EXPECT_TRUE(e->isSlideDetected || !e->isDragging);
    EXPECT_NEAR(e->transform().position().z, start.z + 5.f, 1e-3f);
    EXPECT_NEAR(e->transform().eulerAngles().y, 180.f, 0.01f);
    const engine::Bounds turned = e->GetComponent<engine::BoxCollider>()->bounds();
    // Only x and z are compared, the axes of the board.
    for (int i : {0, 2}) {
        EXPECT_NEAR(turned.center[i], body.center[i], 1e-3f) << "axis " << i;
        EXPECT_NEAR(turned.extents[i], body.extents[i], 1e-3f) << "axis " << i;
        EXPECT_NEAR(e->transform().GetChild(0)->position()[i], model[i], 1e-3f) << "axis " << i;
    }
    EXPECT_GT(body.extents.z, 2.5f) << "the body reaches from its cell over the five ahead";
    // Letting go after a turn must not be taken for the short press that starts a run.
    engine::Input::QueuePointer({engine::PointerAction::Up, p + engine::Vec2(0.f, -40.f)});
    Frame();
    EXPECT_FALSE(e->IsMoving());
}

TEST_F(KindsTest, ReboundWalksBackToItsStartCellAfterABump) {
    Start();
    auto* r = Goose<game::MovableRebound>(10, 15, 0.f, "animal_Rebound", Kind(MovableType::Rebound));
    Goose(15, 15, 0.f);
    const engine::Vec3 start = At(r);
    r->StartMoving();
    RunUntil([&] { return r->isRebound; }, 300);
    // The wait also ends at its limit, so this makes sure a bump really happened before the
    // position is checked.
    ASSERT_TRUE(r->isRebound);
    // The probe reaches 1.5 ahead: the goose stops two cells short of the other goose, on a cell.
    EXPECT_NEAR(At(r).z, Cell(13, 15).y, 1e-3f);
    r->StartMoving();  // ignored while walking back
    EXPECT_FALSE(r->IsMoving());
    const int frames = RunUntil([&] { return !r->isRebound; }, 300);
    // From row 13 back to row 10 at 10 units per second takes 0.3 s, or 18 frames; the tolerance
    // of 0.05 s allows three frames either way.
    EXPECT_NEAR(frames / 60.f, 0.3f, 0.05f);  // 3 units at 10 per second
    // Compared exactly: the walk has to end on the start position itself, not just near it.
    EXPECT_EQ(At(r), start);
    EXPECT_EQ(r->GetCurrentAnimationName(), "BeHit");
}

TEST_F(KindsTest, FarmerPatrolsBackAndForthAndCatchesAGoose) {
    Start();
    const std::vector<glm::vec3> pts = {{-3.f, 0.f, 3.f}, {0.f, 0.f, 3.f}, {3.f, 0.f, 3.f}};
    // The cell (0, 0) doesn't decide where it stands; with a path given, the farmer starts on the
    // path's first point, as checked below.
    auto* f = Goose<game::MovableFarmer>(0, 0, 0.f, "animal_Farmer", Kind(MovableType::Farmer), pts);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Level().GetMovableByNode(f->gameObject()), nullptr);
    EXPECT_NEAR(glm::distance(f->transform().position(), engine::Vec3(-3.f, 0.f, 3.f)), 0.f, 1e-4f);
    std::vector<int32_t> visits{f->currentPathIndex};
    // Nine seconds of patrol. Only changes of the target index are noted, so the list shows the
    // turns at both ends: 0, 1, 2, then back by 1 to 0 and out again.
    for (int i = 0; i < 60 * 9; ++i) {
        Frame();
        if (f->currentPathIndex != visits.back()) visits.push_back(f->currentPathIndex);
    }
    EXPECT_EQ(visits, (std::vector<int32_t>{0, 1, 2, 1, 0, 1}));

    // A goose runs into it: caught, and the level fails a second later.
    f->isPatrolling = false;
    f->transform().setPosition({Cell(15, 15).x, 0.f, 3.f});
    auto* g = Goose(10, 15, 0.f);
    g->StartMoving();
    RunUntil([&] { return !g->IsMoving(); }, 300);
    EXPECT_EQ(f->GetCurrentAnimationName(), "Attack");
    EXPECT_TRUE(fails.empty());
    // The catch itself reports nothing; the failure arrives within 1.1 seconds and names the
    // farmer, not the goose.
    Frames(11, 0.1f);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0], f);
    // A revive sends it patrolling again.
    game::EventMng::dispatchEvent(game::EventCode::MovableRevive);
    EXPECT_TRUE(f->isPatrolling);
}

}  // namespace
