// The solver: the order a board needs, what it must not do, and its limits.
#include <gtest/gtest.h>

#include "ModelBuilder.h"
#include "tools/levelgen/solve/Solver.h"

using levelgen::Action;
using levelgen::LevelModel;
using levelgen::Solver;
using levelgen::SolveResult;
using namespace lgtest;

namespace {

std::vector<int> Pieces(const SolveResult& r) {
    std::vector<int> ids;
    for (const auto& s : r.steps) ids.push_back(s.action.piece);
    return ids;
}

TEST(Solver, TakesTheBlockingGooseFirstAndReplaysToAWin) {
    // 0 faces up into 1, which faces left out of the board.
    const LevelModel m = Model({{10, 10, kUp}, {14, 10, kLeft}});
    Solver solver(m);
    const SolveResult r = solver.Solve();
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(Pieces(r), (std::vector<int>{1, 0}));
    EXPECT_TRUE(r.steps[0].clean);
    EXPECT_EQ(r.steps[0].index, std::to_string(Cell(14, 10)));
    EXPECT_DOUBLE_EQ(r.steps[0].time, 0.0);
    EXPECT_GT(r.steps[1].time, 0.5);

    bool won = false;
    solver.Replay({{Action::Kind::Tap, 0}, {Action::Kind::Tap, 1}}, &won);
    EXPECT_FALSE(won);
    solver.Replay({{Action::Kind::Tap, 1}, {Action::Kind::Tap, 0}}, &won);
    EXPECT_TRUE(won);
}

TEST(Solver, TwoGeeseFacingEachOtherCannotBeCleared) {
    const LevelModel m = Model({{10, 10, kRight}, {10, 11, kLeft}});
    const SolveResult r = Solver(m).Solve();
    EXPECT_EQ(r.status, SolveResult::Status::Unsolvable);
    EXPECT_TRUE(r.steps.empty());
}

TEST(Solver, GivesUpAtTheNodeLimitRatherThanCallingALevelUnsolvable) {
    const LevelModel m = Model({{10, 10, kUp}, {14, 10, kLeft}, {20, 20, kRight}});
    Solver::Options options;
    options.nodeLimit = 1;
    EXPECT_EQ(Solver(m, options).Solve().status, SolveResult::Status::GaveUp);
    options.nodeLimit = 3;
    EXPECT_TRUE(Solver(m, options).Solve().solved());
}

TEST(Solver, TapsALeafSwitchGooseWhileItsSwitchIsOpen) {
    // The switch starts closed; the first goose to reach the track opens it, the second closes it again.
    const LevelModel m = Model({{15, 15, kRight, 0, 2, 1}, {10, 10, kLeft}, {20, 12, kLeft}});
    const SolveResult r = Solver(m).Solve();
    ASSERT_TRUE(r.solved());
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(r.steps[1].action.piece, 0);
}

TEST(Solver, ACountdownGooseMustBeGoneAMarginBeforeItsTime) {
    // A countdown of 10 seconds that must be gone within half a second: only the first tap comes in time.
    Solver::Options options;
    options.schedule.countdownMargin = 9.5;
    const LevelModel free = Model({{10, 10, kLeft, 13}, {5, 20, kRight}});
    const SolveResult r = Solver(free, options).Solve();
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.steps[0].action.piece, 0);

    const LevelModel blocked = Model({{10, 10, kLeft, 13}, {10, 6, kUp}});
    EXPECT_EQ(Solver(blocked, options).Solve().status, SolveResult::Status::Unsolvable);
    const LevelModel slow = Model({{10, 10, kLeft, 14}, {10, 6, kUp}});
    EXPECT_TRUE(Solver(slow, options).Solve().solved());
}

TEST(Solver, NeverTakesATapThatFailsOrDependsOnTheFarmer) {
    // The only goose faces across the farmer's patrol; a bomb goose can only bump its neighbour.
    const LevelModel farmer =
        Model({{15, 5, kRight, 17, 0, 0, {Point(15, 5), Point(15, 8)}}, {15, 12, kLeft}});
    EXPECT_EQ(Solver(farmer).Solve().status, SolveResult::Status::Unsolvable);
    const LevelModel bomb = Model({{10, 10, kUp, 11}, {11, 10, kRight}, {11, 11, kLeft}});
    const SolveResult r = Solver(bomb).Solve();
    EXPECT_FALSE(r.solved());
}

TEST(Solver, SlidesAnElephantRoundWhenOnlyItsBackIsFree) {
    // Nose to nose with a goose that faces it: only the turn frees them both.
    const LevelModel m = Model({{10, 10, kUp, 15}, {16, 10, kDown}});
    const SolveResult r = Solver(m).Solve();
    ASSERT_TRUE(r.solved());
    ASSERT_GE(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0].action, (Action{Action::Kind::Swipe, 0}));
}

TEST(Solver, TapsACloudedGooseOnlyOnceItsCloudIsGone) {
    const LevelModel m = Model({{15, 15, kRight}, {10, 10, kLeft}, {20, 12, kLeft}}, {{Cell(15, 15), 2}});
    const SolveResult r = Solver(m).Solve();
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.steps.back().action.piece, 0);
}

}  // namespace
