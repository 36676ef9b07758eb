// The board model against the game's goose rules, one rule per case, on hand-made boards.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelBuilder.h"
#include "tools/levelgen/solve/Solver.h"

using levelgen::Action;
using levelgen::BoardState;
using levelgen::LevelModel;
using levelgen::Outcome;
using namespace lgtest;

namespace {

using RC = game::GridData::RowCol;

// One listed goose still on the board keeps won at false after the first tap; the second tap takes
// the last one and sets it.
TEST(TapRules, AFreeGooseRunsToTheTrackAndLeaves) {
    const LevelModel m = Model({{15, 15, kRight}, {5, 6, kUp}});
    BoardState s = m.start;
    const Outcome o = Tap(m, s, 0);
    EXPECT_TRUE(o.settled);
    EXPECT_EQ(o.removed, 1);
    EXPECT_EQ(o.toTrack, 1);
    EXPECT_FALSE(s.pieces[0].listed);
    EXPECT_FALSE(s.pieces[0].present);
    EXPECT_FALSE(s.won);
    // From x 0.5 to the probe meeting the edge at x 10: 8 units at 10 per second, in 0.016 s steps.
    EXPECT_NEAR(o.steps, 51, 1);
    Tap(m, s, 1);
    EXPECT_TRUE(s.won);
}

// The goose starts on row 15 and halts two rows before the obstacle, leaving one empty cell: 20
// gives 18 and 23 gives 21. At 17 that stop is its own row, and at 16 it would lie behind it, so
// in both cases it stays on 15 and changed is false.
TEST(TapRules, ABlockedGooseStopsTwoCellsShortOrStaysWhenTheOtherIsNextToIt) {
    struct Case {
        int obstacleRow;
        RC stop;
        bool changed;
    };
    for (const Case& c : {Case{20, {18, 10}, true}, Case{17, {15, 10}, false}, Case{16, {15, 10}, false},
                          Case{23, {21, 10}, true}}) {
        SCOPED_TRACE(c.obstacleRow);
        const LevelModel m = Model({{15, 10, kUp}, {c.obstacleRow, 10, kLeft}});
        BoardState s = m.start;
        const Outcome o = Tap(m, s, 0);
        EXPECT_EQ(o.removed, 0);
        EXPECT_EQ(At(s, 0), c.stop);
        EXPECT_EQ(At(s, 1), (RC{c.obstacleRow, 10}));
        EXPECT_FALSE(s.pieces[0].moving);
        EXPECT_EQ(o.changed, c.changed);
    }
}

TEST(TapRules, ALongGooseProbesFromItsBackAndClosesUp) {
    const LevelModel m = Model({{10, 10, kUp, 18}, {15, 10, kLeft}});
    BoardState s = m.start;
    Tap(m, s, 0);
    EXPECT_EQ(At(s, 0), (RC{13, 10}));  // its front on row 14, next to the goose on row 15
    EXPECT_EQ(s.pieces[0].Cells(m.shapes.Of(game::MovableType::LongGoose)),
              (std::vector<int32_t>{Cell(13, 10), Cell(14, 10)}));
}

TEST(TapRules, AnElephantIgnoresTapsRunsWhenPressedAndProbesItsSides) {
    // Three columns wide and six rows long from its cell: rows 10 to 15 here.
    const LevelModel m = Model({{10, 10, kUp, 15}, {19, 11, kLeft}});
    BoardState s = m.start;
    EXPECT_FALSE(Tap(m, s, 0).changed);
    // The goose ahead stands in column 11 and the elephant's own cell is in column 10, so the way
    // counts as blocked only if the side columns are probed as well.
    EXPECT_FALSE(levelgen::TapSimulator(m).WayFree(s, 0));
    const Outcome o = Tap(m, s, 0, Action::Kind::Press);
    EXPECT_TRUE(o.changed);
    EXPECT_EQ(At(s, 0), (RC{12, 10}));
    std::vector<int32_t> body;
    for (int32_t row = 12; row <= 17; ++row)
        for (int32_t col = 9; col <= 11; ++col) body.push_back(Cell(row, col));
    EXPECT_EQ(s.pieces[0].Cells(m.shapes.Of(game::MovableType::Elephant)), body);
}

TEST(TapRules, AnElephantSlidAgainstItsFacingMovesFiveAheadAndTurns) {
    const LevelModel m = Model({{10, 10, kUp, 15}});
    BoardState s = m.start;
    const auto& shape = m.shapes.Of(game::MovableType::Elephant);
    auto before = s.pieces[0].Cells(shape);
    Tap(m, s, 0, Action::Kind::Swipe);
    EXPECT_EQ(At(s, 0), (RC{15, 10}));
    EXPECT_EQ(s.pieces[0].yaw, kDown);
    EXPECT_TRUE(s.pieces[0].listed);
    // Turned round on the cells it stood on.
    auto after = s.pieces[0].Cells(shape);
    // Turned, the body runs from row 15 down to row 10 where it ran from 10 up to 15: the same 3 x
    // 6 = 18 cells, but possibly listed in another order, so both lists are sorted before they are
    // compared.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.size(), 18u);
}

TEST(TapRules, GeeseLinedUpBehindALeavingGooseFollowIt) {
    // Three geese stand in one column, front first, and the fourth is away from the line. One tap
    // on the front goose must take all three with follow on, and just that one with it off.
    const std::vector<G> line{{12, 10, kUp}, {11, 10, kUp}, {10, 10, kUp}, {20, 20, kRight}};
    for (bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        const LevelModel m = Model(line, {}, 1.f, false, follow);
        BoardState s = m.start;
        const Outcome o = Tap(m, s, 0);
        EXPECT_EQ(o.removed, follow ? 3 : 1);
        EXPECT_EQ(s.pieces[2].listed, !follow);
    }
}

TEST(TapRules, AClosedEggshellRefusesTapsUntilEnoughGeeseReachedTheTrack) {
    // The cover starts with a count of 2, and each goose that reaches the track lowers it by one:
    // 2, 1, open. A tap at 2 or at 1 changes nothing.
    const LevelModel m = Model({{15, 15, kRight, 0, 1, 2}, {10, 10, kLeft}, {20, 12, kLeft}});
    BoardState s = m.start;
    EXPECT_FALSE(Tap(m, s, 0).changed);
    Tap(m, s, 1);
    EXPECT_EQ(s.pieces[0].coverVal, 1);
    EXPECT_FALSE(Tap(m, s, 0).changed);
    Tap(m, s, 2);
    EXPECT_TRUE(s.pieces[0].CoverOpen());
    EXPECT_EQ(Tap(m, s, 0).removed, 1);
    EXPECT_TRUE(s.won);
}

TEST(TapRules, ALeafSwitchTurnsWithEveryGooseThatReachesTheTrack) {
    // A switch value of 0 is open and 1 is closed. It starts at 0, the first goose turns it to 1
    // and the second back to 0, so an odd number of geese shuts this one.
    const LevelModel m = Model({{15, 15, kRight, 0, 2, 0}, {10, 10, kLeft}, {20, 12, kLeft}});
    BoardState s = m.start;
    Tap(m, s, 1);
    EXPECT_EQ(s.pieces[0].coverVal, 1);
    EXPECT_FALSE(Tap(m, s, 0).changed);
    Tap(m, s, 2);
    EXPECT_EQ(s.pieces[0].coverVal, 0);
    EXPECT_EQ(Tap(m, s, 0).removed, 1);
}

TEST(TapRules, AGoosePastThePlayCircleIsCountedOutOnceThenTakenByTheTrack) {
    // Up along x 9.5: the play circle (12 from the centre) comes before the top edge's reach.
    const LevelModel m = Model({{14, 24, kUp}, {15, 15, kRight, 0, 1, 1}}, {{Cell(15, 15), 2}});
    BoardState s = m.start;
    const Outcome o = Tap(m, s, 0);
    EXPECT_EQ(o.removed, 1);
    EXPECT_EQ(o.toTrack, 1);
    EXPECT_EQ(s.pieces[0].listed, false);
    // The eggshell and the cloud serve as counters: one goose must take the cover from 1 to 0 and
    // the cloud from 2 to 1. Were it counted at the circle and again at the track, the cloud would
    // be gone.
    EXPECT_EQ(s.pieces[1].coverVal, 0);
    ASSERT_EQ(s.clouds.size(), 1u);
    EXPECT_EQ(s.clouds[0].count, 1);
}

TEST(TapRules, OnATurnedBoardLanesHeadingForTheTrackCornersAreTakenByTheTrack) {
    struct Case {
        const char* what;
        int32_t row, col;
        float scale;
        bool turned;
    };
    for (const Case& c :
         {Case{"a middle lane", 14, 15, 0.9f, true}, Case{"a lane beside it", 14, 17, 0.9f, true},
          Case{"at full scale", 14, 15, 1.f, true}}) {
        SCOPED_TRACE(c.what);
        const LevelModel m = Model({{c.row, c.col, kUp}, {10, 10, kLeft}}, {}, c.scale, c.turned);
        BoardState s = m.start;
        const Outcome o = Tap(m, s, 0);
        EXPECT_EQ(o.removed, 1);
        EXPECT_EQ(o.toTrack, 1);
    }
}

TEST(TapRules, CloudsBlockTapsBeneathThemUntilTheirCountRunsOut) {
    const LevelModel m = Model({{15, 15, kRight}, {10, 10, kLeft}, {20, 12, kLeft}}, {{Cell(15, 15), 2}});
    levelgen::Solver solver(m);
    BoardState s = m.start;
    // TapCell gives no cell while a cloud lies over the piece. The cloud's count of 2 drops by one
    // for each of the two geese that leave, and at 0 the cloud is taken out of the list.
    EXPECT_FALSE(solver.TapCell(s, s.pieces[0]).has_value());
    EXPECT_EQ(solver.TapCell(s, s.pieces[1]), Cell(10, 10));
    Tap(m, s, 1);
    EXPECT_FALSE(solver.TapCell(s, s.pieces[0]).has_value());
    Tap(m, s, 2);
    EXPECT_TRUE(s.clouds.empty());
    EXPECT_EQ(solver.TapCell(s, s.pieces[0]), Cell(15, 15));
}

TEST(TapRules, ABombBlowsUpAtItsCountthCollisionAndAOneNeverDoes) {
    struct Case {
        int32_t typeID;
        int failsAt;  // collision that fails the level, 0 for never
    };
    for (const Case& c : {Case{11, 3}, Case{12, 0}}) {
        SCOPED_TRACE(c.typeID);
        const LevelModel m = Model({{10, 10, kUp, c.typeID}, {11, 10, kLeft}});
        BoardState s = m.start;
        for (int hit = 1; hit <= 5; ++hit) {
            Tap(m, s, 0);
            // The goose directly ahead leaves the bomb no room, so each tap is one collision. Type
            // 11 fails at the third and stays failed at the fourth and fifth. The check for 0 is
            // needed because hit >= 0 would hold from the start.
            EXPECT_EQ(s.failed, c.failsAt != 0 && hit >= c.failsAt) << "collision " << hit;
        }
    }
}

TEST(TapRules, ABombStruckByARunningGooseCountsTheCollision) {
    const LevelModel m = Model({{5, 10, kUp}, {10, 10, kLeft, 11}});
    BoardState s = m.start;
    Tap(m, s, 0);
    EXPECT_EQ(At(s, 0), (RC{8, 10}));
    EXPECT_EQ(s.pieces[1].bombCount, 2);
}

TEST(TapRules, AReboundGooseWalksBackToWhereItStarted) {
    const LevelModel m = Model({{10, 10, kUp, 16}, {16, 10, kLeft}});
    BoardState s = m.start;
    const Outcome o = Tap(m, s, 0);
    EXPECT_TRUE(o.settled);
    // The run and the walk back both happen within the one Tap, so the board ends as it began and
    // changed is false.
    EXPECT_FALSE(o.changed);
    EXPECT_EQ(At(s, 0), (RC{10, 10}));
    EXPECT_FALSE(s.pieces[0].rebounding);
}

TEST(TapRules, AWayAcrossAFarmersPatrolDependsOnTheFarmerAndIsNeverFree) {
    const LevelModel m =
        Model({{15, 5, kRight, 17, 0, 0, {Point(15, 5), Point(15, 8)}}, {15, 12, kLeft}, {18, 12, kLeft}});
    BoardState s = m.start;
    EXPECT_FALSE(s.pieces[0].listed);
    // Goose 1 looks left along row 15, where the farmer's patrol lies between columns 5 and 8.
    // Goose 2 has the same facing on row 18, which the patrol does not touch.
    EXPECT_FALSE(levelgen::TapSimulator(m).WayFree(s, 1));
    EXPECT_TRUE(levelgen::TapSimulator(m).WayFree(s, 2));
    const Outcome o = Tap(m, s, 1);
    EXPECT_TRUE(o.ambiguous);
    EXPECT_TRUE(s.failed);
}

}  // namespace
