/*
 * Plays boards through covers, pauses, countdown blasts and wins. The outcome is read from the
 * game state, where 0 means still playing, 1 won and 2 failed, and from the sounds, toasts, views
 * and scene loads that the fixture records. Waiting has to suit the case: a goose leaves the list
 * of animals when it reaches the track, but the level is won only after it has finished there.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "game/fruit/board/EatAnimalTime.h"
#include "game/level/cover/ATBase.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using fruittest::Piece;

class CoversAndWinTest : public fruittest::FruitTest {};

TEST_F(CoversAndWinTest, AShellHidesItsGooseAndOpensAfterGeeseReachTheTrack) {
    // The shell opens after two geese reach the track; the switch flips with each.
    Board({{10 + 300, 2, 0.f, 1, 0, 1, 2},
           {14 + 300, 2, 0.f, 2, 0, 2, 0},
           Goose(20, 5, 90.f, 3),
           Goose(20, 7, 90.f, 4)});
    Enter();
    Frames(5);
    // Index 10 + 300 is cell (10, 10), since 300 = 30 * 10. This goose has cover type 1 with value
    // 2, the shell; the one at (14, 10) has type 2 with value 0, the switch.
    auto* shelled = G(10, 10);
    ASSERT_NE(shelled->Addition(), nullptr);
    EXPECT_FALSE(shelled->skinMr->activeSelf());
    logic().ClickHitObj(shelled->gameObject());
    // The tap is refused with a toast and the goose does not start to move.
    EXPECT_FALSE(shelled->IsMoving());
    EXPECT_EQ(toasts.back(), "先挪出指定数量鹅解锁蛋壳");
    EXPECT_TRUE(G(14, 10)->AdditonCanClick());  // an open switch
    TapAndSettle(G(20, 5));
    EXPECT_EQ(Count(sounds, "yezi"), 1);
    // The first goose on the track closes the switch, while the shell still needs one more.
    EXPECT_FALSE(G(14, 10)->AdditonCanClick());
    logic().ClickHitObj(G(14, 10)->gameObject());
    EXPECT_EQ(toasts.back(), "挪出一只鹅改变当前状态后才可移动");
    TapAndSettle(G(20, 7));
    // The second goose makes the shell's goose tappable at once. The skin is checked half a second
    // later, to leave time for the opening.
    EXPECT_TRUE(shelled->AdditonCanClick());
    Seconds(0.5f);
    EXPECT_TRUE(shelled->skinMr->activeSelf());
    TapAndSettle(shelled);
    EXPECT_EQ(G(10, 10), nullptr);  // it ran off onto the track
}

TEST_F(CoversAndWinTest, APauseFreezesRunnersAndCountdownsButNotABlastUnderWay) {
    Board({Goose(5, 5, 90.f), {20 + 600, 3, 0.f, 2, 2}});
    Enter();
    auto* g = G(5, 5);
    logic().ClickHitObj(g->gameObject());
    // Three frames put the goose in the middle of its run, so a pause that failed to stop it would
    // show in its position.
    Frames(3);
    const engine::Vec3 at = g->transform().position();
    state().setIsPause(true);
    Seconds(1.f);
    EXPECT_EQ(g->transform().position(), at);
    // The countdown began at 2 and has not lost a second during the paused one.
    EXPECT_EQ(dynamic_cast<game::EatAnimalTime*>(G(20, 20))->_LifeTime, 2);
    state().setIsPause(false);
    Seconds(2.1f);  // the countdown runs out: the blast begins
    state().setIsPause(true);
    // The blast started before this pause and must run on to its end, which fails the level and
    // opens the dialog.
    Seconds(1.1f);
    EXPECT_EQ(state().GameState(), 2);
    EXPECT_TRUE(Opened("MovableFailDialog"));
}

TEST_F(CoversAndWinTest, ALevelIsWonWithFruitLeftOnceTheLastGooseLeaves) {
    um().setEatGuideLevel(1);
    Board({Goose(5, 5, 90.f, 1), Fruit(9, 9, 2)}, 1.f, 0, 21);
    Enter();
    // Level 21 is played because the guide level is marked as done. The fruit at (9, 9) has
    // another colour and stays on the board.
    logic().ClickHitObj(G(5, 5)->gameObject());
    RunUntil([this] { return logic().Animals().empty(); });
    EXPECT_EQ(state().GameState(), 0);  // not yet: the goose is still on the track
    RunUntil([this] { return state().GameState() != 0; }, 600);
    EXPECT_EQ(state().GameState(), 1);
    EXPECT_NE(F(9, 9), nullptr);
}

TEST_F(CoversAndWinTest, TheGuideLevelWonTheFirstTimeReloadsLaterItEndsTheLevel) {
    struct Case {
        int guideDone;
        bool reloads;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.guideDone);
        um().setEatGuideLevel(c.guideDone);
        // Both cases share one fixture, so the records of the first must be cleared before the
        // second counts its own.
        scenes.clear();
        sounds.clear();
        Board({Goose(5, 5, 90.f)});
        Enter();
        ASSERT_EQ(logic().eatLevel, 1);
        logic().ClickHitObj(G(5, 5)->gameObject());
        RunUntil([this] { return logic().isWin; }, 600);
        EXPECT_EQ(um().eatGuideLevel(), 1);
        EXPECT_EQ(scenes.size(), c.reloads ? 1u : 0u);
        EXPECT_EQ(Count(sounds, "winNew") > 0, true);
        // The first win stores the guide as done, loads one scene and leaves the state at 0. With
        // the guide already done the same win ends in state 1 and loads nothing.
        EXPECT_EQ(state().GameState(), c.reloads ? 0 : 1);
    }
}

}  // namespace
