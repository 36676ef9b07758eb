/*
 * Checks how countdown and bomb geese lose a level, from the tap that lights the fuse to the fail
 * dialog. The tests lay pieces with Board, start play with Enter, then drive taps and time by
 * hand, so that assertions fall just before or just after a tick. A loss shows as a recorded
 * MovableFailDialog view whose parameter carries the cause, together with game state 2; state 1 is
 * a win and 0 means play goes on. A countdown stands still until a goose is tapped, so time
 * advanced before that tap proves nothing.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "engine/render/components/TextMesh.h"
#include "game/fruit/board/EatAnimalBomb.h"
#include "game/fruit/board/EatAnimalTime.h"
#include "game/level/movable/MovableType.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using fruittest::Piece;

class FuseAndLossTest : public fruittest::FruitTest {
  protected:
    // The cell index is x + 30 * y, so (5, 5) becomes 155. The 3 gives a goose that T can cast;
    // the last value is its starting count in seconds.
    static Piece Countdown(int x, int y, float angle, int seconds) {
        return {x + 30 * y, 3, angle, 2, seconds};
    }
    static Piece Bomb(int x, int y, float angle, int bumps) { return {x + 30 * y, 4, angle, 3, bumps}; }
    // Null when the cell is empty or holds another kind of goose. The tests use the result
    // unchecked, so call it only while the goose is still on the board.
    game::EatAnimalTime* T(int x, int y) { return dynamic_cast<game::EatAnimalTime*>(G(x, y)); }
    game::EatAnimalBomb* B(int x, int y) { return dynamic_cast<game::EatAnimalBomb*>(G(x, y)); }
    // Points into views, so the result is stale once views changes. Null means that no fail dialog
    // was recorded, which is how the tests assert that there was no loss.
    const std::any* FailParam() const {
        for (const View& v : views)
            if (v.name == "MovableFailDialog") return &v.param;
        return nullptr;
    }
};

TEST_F(FuseAndLossTest, TheFirstGooseTapStartsEveryCountdownEvenARefusedOne) {
    // The tapped goose sits under a shell that still locks it.
    Board({Countdown(5, 5, 0.f, 60),
           Countdown(8, 8, 0.f, 60),
           {12 + 30 * 12, 2, 0.f, 1, 0, 1, 2},
           Fruit(20, 20, 1)});
    Enter();
    Frames(5);  // the shell loads
    EXPECT_FALSE(T(5, 5)->IsStart());
    logic().ClickHitObj(F(20, 20)->gameObject());  // a fruit starts nothing
    EXPECT_FALSE(T(5, 5)->IsStart());
    logic().ClickHitObj(G(12, 12)->gameObject());
    EXPECT_EQ(toasts, (std::vector<std::string>{"先挪出指定数量鹅解锁蛋壳"}));
    EXPECT_TRUE(T(5, 5)->IsStart());
    EXPECT_TRUE(T(8, 8)->IsStart());
    // The extra 0.05 s puts the check just past the third tick: 60 - 3 = 57.
    Seconds(3.05f);
    EXPECT_EQ(T(5, 5)->_LifeTime, 57);
    // Later taps start nothing again and the count goes on.
    logic().ClickHitObj(G(12, 12)->gameObject());
    // 4.15 s in total gives 60 - 4 = 56; a restart by the second tap would show 59 here.
    Seconds(1.1f);
    EXPECT_EQ(T(8, 8)->_LifeTime, 56);
}

TEST_F(FuseAndLossTest, ACountdownFromSixtySmokesAtFiftyOneFromFiftyNever) {
    Board({Countdown(5, 5, 0.f, 60), Countdown(8, 8, 0.f, 50), Goose(20, 20, 0.f)});
    Enter();
    logic().ClickHitObj(G(20, 20)->gameObject());
    auto* sixty = T(5, 5);
    auto* fifty = T(8, 8);
    // Reads the stage from the last child of effectParent and cuts the name at the first bracket,
    // which drops an instance suffix. A name without a bracket is kept whole.
    auto stageOf = [](game::EatAnimalTime* g) {
        engine::Transform& e = g->effectParent->transform();
        if (e.childCount() == 0) return std::string();
        const std::string name = e.GetChild(e.childCount() - 1)->gameObject()->name();
        return name.substr(0, name.find('('));
    };
    Seconds(9.5f);
    EXPECT_EQ(sixty->_LifeTime, 51);
    EXPECT_EQ(stageOf(sixty), "huoxingzi");
    const float labelBefore = sixty->txtTime->gameObject()->transform().localScale().x;
    // At 10.5 s one goose has gone from 51 to 50 and changes its effect. The other has gone from
    // 50 to 40 and must still show its first one.
    Seconds(1.f);
    EXPECT_EQ(sixty->_LifeTime, 50);
    EXPECT_EQ(stageOf(sixty), "yanwu");
    EXPECT_EQ(labelBefore, 1.f);
    EXPECT_FLOAT_EQ(sixty->txtTime->gameObject()->transform().localScale().x, 1.2f);  // pulses from here
    EXPECT_EQ(stageOf(fifty), "huoxingzi");
    EXPECT_EQ(sixty->txtTime->text(), "50");
}

TEST_F(FuseAndLossTest, ACountdownThatRunsOutLosesTheLevelOneSecondLater) {
    Board({Countdown(5, 5, 0.f, 2), Goose(20, 20, 0.f)});
    Enter();
    logic().ClickHitObj(G(20, 20)->gameObject());
    Seconds(2.05f);
    EXPECT_EQ(Count(sounds, "baozha"), 1);
    EXPECT_EQ(FailParam(), nullptr);
    // The blast comes at 2 s and the loss at 3 s, so 2.05 s and 3.1 s lie on either side of the
    // delay.
    Seconds(1.05f);
    ASSERT_NE(FailParam(), nullptr);
    EXPECT_EQ(std::any_cast<game::MovableType>(*FailParam()), game::MovableType::Time);
    EXPECT_EQ(state().GameState(), 2);
    EXPECT_TRUE(state().IsPause());
    EXPECT_EQ(G(5, 5), nullptr);
    ASSERT_NE(LastReport("challenge_lose"), nullptr);
}

TEST_F(FuseAndLossTest, BombsCountTheirBumps) {
    struct Case {
        int bumps;
        bool blows;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.bumps);
        // FailParam returns the first match, so a dialog left from the previous case would count
        // for this one.
        views.clear();
        // The bomb goose bumps into the goose to its right, twice.
        Board({Bomb(5, 5, 90.f, c.bumps), Goose(6, 5, 0.f, 1), Goose(6, 6, 180.f, 1)});
        // The two plain geese face each other head on at (6, 5) and (6, 6), so neither can leave
        // and the bomb has the same obstacle for both taps.
        Enter();
        auto* bomb = B(5, 5);
        TapAndSettle(bomb);
        EXPECT_EQ(bomb->BombCount(), c.bumps - 1);
        EXPECT_EQ(bomb->txtCount->text(), std::to_string(c.bumps - 1));
        EXPECT_EQ(bomb->bombType, game::BombType::Fire);
        TapAndSettle(bomb);
        Seconds(1.1f);
        // Starting from 1, the count is already 0 after the first bump and the second tap brings
        // no loss. Starting from 2, it is 1 after the first bump and the second tap ends the
        // level.
        EXPECT_EQ(FailParam() != nullptr, c.blows);
        if (c.blows) EXPECT_EQ(std::any_cast<game::MovableType>(*FailParam()), game::MovableType::Bomb);
        EXPECT_EQ(state().GameState(), c.blows ? 2 : 0);
    }
}

TEST_F(FuseAndLossTest, ABombCountsTheBumpItTakes) {
    // Here the bomb is the obstacle: it stays put, is hit once from the left and goes from 3 to 2.
    Board({Goose(5, 5, 90.f, 1), Bomb(6, 5, 0.f, 3), Goose(6, 6, 180.f, 1)});
    Enter();
    TapAndSettle(G(5, 5));
    EXPECT_EQ(B(6, 5)->BombCount(), 2);
}

TEST_F(FuseAndLossTest, AReviveAfterTheLastGooseBlewUpWinsTheLevel) {
    um().setEatGuideLevel(1);  // the day's level, not the guide
    Board({Countdown(5, 5, 0.f, 1)}, 1.f, 0, 21);
    Enter();
    ASSERT_EQ(logic().eatLevel, 21);
    logic().ClickHitObj(G(5, 5)->gameObject());  // refused by nothing: it runs off and away
    // Stop it first so the blast takes the last goose on the board.
    G(5, 5)->StopMove();
    // One second of countdown and one of delay before the loss, with 0.2 s to spare.
    Seconds(2.2f);
    ASSERT_EQ(state().GameState(), 2);
    EXPECT_TRUE(logic().Animals().empty());
    // With no goose left there is nothing to play on for, so the revive has to settle the level at
    // once.
    logic().MoveableRevive();
    EXPECT_EQ(state().GameState(), 1);  // the challenge's last level: won
}

TEST_F(FuseAndLossTest, AGooseTakenAwayMidBlastNeverFailsTheLevel) {
    SetPublic({{"noOps", 0}, {"fruitMoveNum", 1}});
    Board({Countdown(5, 5, 0.f, 1), Goose(20, 20, 0.f)});
    Enter();
    logic().ClickHitObj(G(20, 20)->gameObject());
    Seconds(1.05f);  // blown: hidden in 0.5 s, the loss 0.5 s later
    ASSERT_EQ(Count(sounds, "baozha"), 1);
    auto* goose = G(5, 5);
    // Read again after the recycle, when G can no longer find the goose by its cell.
    game::EatAnimalBase* kept = goose;
    goose->Recycle();  // taken back to the pool before the blast ends
    // Reaches 2.55 s, well past the moment at 2 s when the loss would have come.
    Seconds(1.5f);
    EXPECT_EQ(FailParam(), nullptr);
    EXPECT_EQ(state().GameState(), 0);
    EXPECT_FALSE(kept->gameObject()->activeSelf());
}

TEST_F(FuseAndLossTest, ACountdownTakenByTheRemovePropStopsCounting) {
    Board({Countdown(5, 5, 0.f, 10), Goose(20, 20, 0.f)});
    Enter();
    logic().ClickHitObj(G(20, 20)->gameObject());
    Seconds(2.1f);
    // 10 - 2 = 8 seconds are left, so the 10 s wait at the end would outlast a count that was
    // still running.
    const int left = T(5, 5)->_LifeTime;
    logic().UseProp(game::EatPropType::Remove);
    logic().ClickHitObj(G(5, 5)->gameObject());
    ASSERT_TRUE(G(5, 5)->IsRemove());
    Seconds(1.2f);  // the saucer is on its way
    EXPECT_EQ(T(5, 5)->_LifeTime, left);
    LandSaucers();
    EXPECT_EQ(G(5, 5), nullptr);
    Seconds(10.f);
    EXPECT_EQ(FailParam(), nullptr);
}

TEST_F(FuseAndLossTest, ALossWhenTheLevelIsOverOpensNothing) {
    Board({Countdown(5, 5, 0.f, 1), Goose(20, 20, 0.f)});
    Enter();
    // The level is already won, so the late failure may still take the goose off the board but
    // must open no dialog.
    state().setGameState(1);
    logic().ShowMovableToFail(G(5, 5), game::MovableType::Time);
    EXPECT_EQ(FailParam(), nullptr);
    EXPECT_EQ(G(5, 5), nullptr);
}

}  // namespace
