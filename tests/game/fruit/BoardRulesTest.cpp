/*
 * Plays small boards to fix the movement rules of the fruit mode: how points map to cells, where a
 * running goose stops, what it eats, when it leaves the board, and when no move is left. Most
 * tests lay out pieces with Board, call Enter to build the scene, tap a goose and wait until it
 * settles. Results are read as cell indices, x + 30 * y. Lookups by cell follow the current board,
 * so pointers to pieces are taken before the tap that moves or removes them.
 */
#include <gtest/gtest.h>

#include "FruitFixture.h"
#include "game/fruit/logic/EatModeHelper.h"

namespace {

using fruittest::Fruit;
using fruittest::Goose;
using fruittest::Piece;

class BoardRulesTest : public fruittest::FruitTest {};

TEST_F(BoardRulesTest, GridCellsAndFacings) {
    const game::EatGridMgr& grid = logic().eatGrid;
    // The board is 30 by 30 cells of size 1 centred on the origin, so 0 falls in cell 15 of each
    // axis and the index is 15 + 30 * 15 = 465. Cell centres run from -14.5 to 14.5.
    EXPECT_EQ(grid.CellPositionToIndex({0.f, 0.f, 0.f}), 465);
    EXPECT_EQ(grid.GetXy(465), std::make_pair(15, 15));
    EXPECT_EQ(grid.GetCellPosition(0, 0), std::make_pair(-14.5f, -14.5f));
    EXPECT_EQ(grid.GetCellPosition(899), std::make_pair(14.5f, 14.5f));
    EXPECT_EQ(grid.CellPositionToIndex({-14.9f, 0.f, -14.9f}), 0);
    EXPECT_EQ(grid.CellPositionToIndex({14.9f, 0.f, 14.9f}), 899);
    // No clamping: a point off the board gives an index off it.
    EXPECT_EQ(grid.CellPositionToIndex({-15.5f, 0.f, 0.f}), -1 + 30 * 15);

    struct Case {
        float angle;
        game::EatAnimalFaceType face;
    };
    using F = game::EatAnimalFaceType;
    // An angle counts as a facing when it is less than one degree from a quarter turn. So 90.5 is
    // right, but 91 is already too far off and falls back to up, as 45 does.
    for (const Case& c : {Case{0.f, F::up}, Case{0.9f, F::up}, Case{-0.9f, F::up}, Case{179.1f, F::down},
                          Case{180.9f, F::down}, Case{270.f, F::left}, Case{90.5f, F::right},
                          Case{1.f, F::up}, Case{91.f, F::up}, Case{45.f, F::up}})
        EXPECT_EQ(game::EatModeHelper::GetAnimalFaceType(c.angle), c.face) << c.angle;
    EXPECT_EQ(game::EatModeHelper::GetFaceVector(F::left), std::make_pair(-1, 0));
    EXPECT_EQ(game::EatModeHelper::GetFaceVector(F::up), std::make_pair(0, 1));
}

// A goose that bumps comes to rest on the cell next to what stopped it, whatever the gap and the board's
// scale or turn, so the stuck test (one cell) and its next tap (which bumps at once) agree.
TEST_F(BoardRulesTest, ABumpedGooseRestsNextToWhatStoppedIt) {
    struct Case {
        float lvProp;
        int isRotate;
    };
    for (const Case& c : {Case{1.f, 0}, Case{0.9f, 0}, Case{0.8f, 0}, Case{0.9f, 1}}) {
        // The gap is the distance in cells between the two geese. At 1 they are neighbours and the
        // runner has no free cell; at 7 six cells lie between them.
        for (int gap = 1; gap <= 7; ++gap) {
            SCOPED_TRACE(testing::Message()
                         << "lvProp " << c.lvProp << " rotate " << c.isRotate << " gap " << gap);
            Board({Goose(10, 10, 90.f), Goose(10 + gap, 10, 0.f, 2), Goose(3, 3, 0.f, 3), Fruit(3, 4, 4)},
                  c.lvProp, c.isRotate);
            Enter();
            auto* runner = G(10, 10);
            ASSERT_NE(runner, nullptr);
            TapAndSettle(runner);
            // The runner must stop one cell short: with a gap of 3 the other goose is at x = 13,
            // so it rests at x = 12, index 312.
            EXPECT_EQ(runner->PrevPosIndex, 10 + gap - 1 + 30 * 10);
            // The stored index and the cell worked out from the real position must agree, or later
            // taps and the stuck test would work from different places.
            EXPECT_EQ(logic().eatGrid.CellPositionToIndex(runner->transform().localPosition()),
                      runner->PrevPosIndex);
            EXPECT_TRUE(runner->HasObstacles(1.f));
            // The next tap bumps at once and the goose stays on its cell.
            const int before = runner->PrevPosIndex;
            TapAndSettle(runner);
            EXPECT_EQ(runner->PrevPosIndex, before);
        }
    }
}

TEST_F(BoardRulesTest, WhatARunningGooseDoesWithWhatItMeets) {
    // Goose (5, 5) of colour 1 runs right into: its fruit (eaten), another fruit (stops), a goose (stops,
    // the other is hit).
    Board({Goose(5, 5, 90.f, 1), Fruit(7, 5, 1), Fruit(8, 5, 1), Fruit(11, 5, 2), Goose(5, 8, 90.f, 3),
           Goose(12, 8, 270.f, 4)});
    Enter();
    auto* g = G(5, 5);
    // Taken before the run, because F no longer finds a fruit once it is eaten.
    auto* eaten1 = F(7, 5);
    TapAndSettle(g);
    EXPECT_EQ(F(7, 5), nullptr);
    EXPECT_EQ(F(8, 5), nullptr);
    EXPECT_NE(F(11, 5), nullptr);
    EXPECT_EQ(Count(sounds, "eatFruit"), 2);
    // Both fruits of colour 1 are eaten on the way, and the fruit of colour 2 at x = 11 stops the
    // goose on cell 10.
    EXPECT_EQ(g->PrevPosIndex, 10 + 30 * 5);
    EXPECT_EQ(g->anim()->IsPlaying("Strike"), true);
    EXPECT_FALSE(eaten1->gameObject()->activeSelf());  // back in the pool

    auto* a = G(5, 8);
    auto* b = G(12, 8);
    TapAndSettle(a);
    // The struck goose stays on cell 12 and only plays its hit animation, so the runner stops on
    // 11.
    EXPECT_EQ(a->PrevPosIndex, 11 + 30 * 8);
    EXPECT_EQ(a->anim()->IsPlaying("Strike"), true);
    EXPECT_EQ(b->anim()->IsPlaying("BeHit"), true);
    EXPECT_EQ(b->PrevPosIndex, 12 + 30 * 8);
}

TEST_F(BoardRulesTest, AGooseRunsThroughGeeseAlreadyLeavingAndOffTheBoardOverTheTrack) {
    Board({Goose(5, 5, 90.f, 1), Goose(9, 5, 0.f, 2), Goose(20, 20, 0.f, 3)});
    Enter();
    auto* leaving = G(9, 5);
    TapAndSettle(leaving);  // up and onto the track
    // The tapped goose faces up and leaves over the far edge. The next run depends on it being on
    // the track already.
    ASSERT_TRUE(leaving->IsRacing());
    auto* g = G(5, 5);
    logic().ClickHitObj(g->gameObject());
    // Waits for the track and not for standstill, so that the next check finds both geese racing
    // at the same time. 300 frames are 5 seconds.
    RunUntil([&] { return g->IsRacing(); }, 300);
    EXPECT_TRUE(g->IsRacing());
    EXPECT_EQ(logic().raceAnimals.size(), 2u);
    RunUntil([&] { return logic().raceAnimals.empty(); }, 600);
    EXPECT_TRUE(logic().raceAnimals.empty());
    // Only the goose at (20, 20) is left, so the level goes on and the state stays 0.
    EXPECT_EQ(logic().Animals().size(), 1u);
    EXPECT_EQ(state().GameState(), 0);
}

TEST_F(BoardRulesTest, TheStuckTest) {
    struct Case {
        const char* what;
        std::vector<Piece> board;
        bool stuck;
    };
    // A board is stuck only when no goose has a move. One free goose is enough to prevent that,
    // and so is a fruit of the goose's own colour or a single free cell ahead. Fruit of another
    // colour blocks just as a goose does.
    for (const Case& c : std::vector<Case>{
             {"two geese nose to nose", {Goose(5, 5, 90.f, 1), Goose(6, 5, 270.f, 2)}, true},
             {"one free goose", {Goose(5, 5, 90.f, 1), Goose(6, 5, 270.f, 2), Goose(20, 20, 0.f, 3)}, false},
             {"a goose behind fruit of its colour", {Goose(5, 5, 90.f, 1), Fruit(6, 5, 1)}, false},
             {"a goose behind fruit of another colour", {Goose(5, 5, 90.f, 1), Fruit(6, 5, 2)}, true},
             {"a gap of one cell", {Goose(5, 5, 90.f, 1), Goose(7, 5, 270.f, 2)}, false},
         }) {
        SCOPED_TRACE(c.what);
        Board(c.board);
        Enter();
        EXPECT_EQ(logic().isStuckDead(), c.stuck);
    }
}

}  // namespace
