/*
 * Searches depth first over copies of the board, carrying the clock along because countdowns
 * depend on when a tap is made. At each board it tries the unlocked geese, drops taps that change
 * nothing, blow up a bomb or run a countdown too close, and goes deeper at the time the schedule
 * gives for the next tap. The path holds the taps of the current branch and becomes the result on
 * success.
 */
#include "tools/fruitgen/solve/FruitSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "tools/fruitgen/sim/FruitBoardState.h"

namespace fruitgen {

namespace {

constexpr double kSpeed = 25.0;
constexpr double kStep = 0.016;
// Cells from the board's edge to the track's edge colliders, and a little more.
constexpr int kToTrack = 2;

}  // namespace

int FruitSolver::RunSteps(int cells, float lvProp) {
    // At scale 1, 3 cells plus 2 make 5 units: 0.2 seconds, or 12.5 steps, rounded up to 13.
    return static_cast<int>(std::ceil((cells + kToTrack) * static_cast<double>(lvProp) / kSpeed / kStep));
}

FruitSolver::Result FruitSolver::Solve(const FruitLayout& layout) const {
    Result result;
    std::unordered_set<std::string> seen;
    std::vector<TapStep> path;

    std::function<bool(const FruitBoardState&, double)> search = [&](const FruitBoardState& state,
                                                                     double clock) {
        if (state.Left() == 0) return true;
        // Counted before the check for seen boards, so repeats use up the limit too.
        if (++result.nodes > nodeLimit_) {
            result.limitReached = true;
            return false;
        }
        if (!seen.insert(state.Key()).second) return false;
        struct Move {
            int goose;
            FruitBoardState next;
            FruitBoardState::TapResult tap;
            int rank;
        };
        std::vector<Move> moves;
        for (int g = 0; g < static_cast<int>(state.geese.size()); ++g) {
            if (state.geese[static_cast<size_t>(g)].out || state.Locked(g)) continue;
            FruitBoardState next = state;
            const auto tap = next.Tap(g);
            if (!tap.Changed() || tap.lost) continue;
            const bool countdown = state.geese[static_cast<size_t>(g)].kind == 3;
            // Countdown geese that leave go first, then others that leave, then runs that stop
            // short. The stable sort keeps layout order within a rank, so the result is
            // repeatable.
            moves.push_back({g, std::move(next), tap, tap.left ? (countdown ? 0 : 1) : 2});
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const Move& a, const Move& b) { return a.rank < b.rank; });
        for (Move& m : moves) {
            const int steps = RunSteps(m.tap.cells, layout.lvProp);
            // The countdown geese still on the board when this run ends must have time left.
            const double end = clock + levelgen::Schedule::StepsToSeconds(steps);
            bool late = false;
            for (const auto& g : m.next.geese)
                if (!g.out && g.kind == 3 && end > g.time - schedule_.countdownMargin) late = true;
            const auto& tapped = state.geese[static_cast<size_t>(m.goose)];
            // A tapped goose that left is skipped by the loop above, so its own count is checked
            // here.
            if (tapped.kind == 3 && end > tapped.time - schedule_.countdownMargin) late = true;
            if (late) continue;
            path.push_back({tapped.piece, tapped.cell, clock, m.tap.left});
            if (search(m.next, schedule_.NextTap(clock, steps))) return true;
            path.pop_back();
            if (result.limitReached) return false;
        }
        return false;
    };
    result.solved = search(FruitBoardState(layout), 0.0);
    if (result.solved) result.steps = path;
    return result;
}

}  // namespace fruitgen
