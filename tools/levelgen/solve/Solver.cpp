/*
 * Searches depth first for taps that clear the level: each board's candidate actions are ranked,
 * played on a copy, dropped if they break a rule, and otherwise followed with the earliest time
 * for the next tap. The path, the faded clouds, the seen boards and the node count are shared by
 * the whole recursion, so a failed branch must undo its entries in the first two. Replay puts
 * given actions through the same tests without searching.
 */
#include "tools/levelgen/solve/Solver.h"

#include <algorithm>

#include "game/level/grid/GridData.h"
#include "tools/levelgen/sim/RayCaster.h"

namespace levelgen {

using game::MovableType;

Solver::Solver(const LevelModel& model) : Solver(model, Options{}) {}

// The model is held by reference, here and in sim_, so it must outlive the solver.
Solver::Solver(const LevelModel& model, Options options) : model_(model), options_(options), sim_(model) {}

std::optional<int32_t> Solver::TapCell(const BoardState& state, const Mover& piece) const {
    std::vector<int32_t> cells = piece.Cells(model_.shapes.Of(piece.kind));
    const auto own = game::GridData::Ins().GetGridPosition(piece.pos.x, piece.pos.y);
    const int32_t home = game::GridData::Ins().GetIndex(own.row, own.col);
    // The piece's own cell first: the middle of an elephant, the back of a long goose.
    std::stable_partition(cells.begin(), cells.end(), [home](int32_t c) { return c == home; });
    for (int32_t c : cells)
        if (!state.CellClouded(c)) return c;
    return std::nullopt;
}

std::vector<Solver::Candidate> Solver::Candidates(const BoardState& state) const {
    std::vector<Candidate> list;
    // Computed once and shared by all rays below, which works because the board does not change
    // here.
    const std::vector<Box2> boxes = sim_.Boxes(state);
    // The geese standing in a countdown goose's way, and in theirs: clearing them comes first.
    std::vector<bool> inTimeWay(state.pieces.size(), false);
    const RayCaster caster(model_, state, &boxes);
    for (const Mover& p : state.pieces) {
        if (p.kind != MovableType::Time || !p.listed) continue;
        const Mover* at = &p;
        // Follows the chain of blockers ahead. A piece already marked ends it, which also stops
        // geese that face each other from being walked in circles.
        for (int hops = 0; hops < 12; ++hops) {
            const RayHit hit = caster.Cast(at->pos, at->Forward(), 100.f);
            if (hit.kind != RayHit::Kind::Mover || inTimeWay[static_cast<size_t>(hit.piece)]) break;
            inTimeWay[static_cast<size_t>(hit.piece)] = true;
            at = &state.pieces[static_cast<size_t>(hit.piece)];
        }
    }
    for (const Mover& p : state.pieces) {
        if (!p.listed || !p.present || p.moving) continue;
        const auto cell = TapCell(state, p);
        if (!cell) continue;
        const bool free = sim_.WayFree(state, p.id, &boxes);
        // Countdown geese before their time runs out, open leaf switches before the next goose shuts them.
        const int urgent = p.kind == MovableType::Time            ? 4
                           : inTimeWay[static_cast<size_t>(p.id)] ? 3
                           : p.aType == 2                         ? 2
                                                                  : 0;
        if (p.kind == MovableType::Elephant) {
            list.push_back({{Action::Kind::Press, p.id}, *cell, free ? 10 : 1, free});
            if (options_.allowBumps) list.push_back({{Action::Kind::Swipe, p.id}, *cell, 0, false});
            continue;
        }
        if (!p.CoverOpen()) continue;
        if (!free && !options_.allowBumps) continue;
        list.push_back({{Action::Kind::Tap, p.id}, *cell, (free ? 10 : 1) + urgent, free});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    return list;
}

bool Solver::Try(const BoardState& from, double time, const Candidate& c, BoardState& to,
                 Outcome& out) const {
    // The copy keeps the old board intact for the next candidate; the new board and the outcome
    // are filled even when the result is false.
    to = from;
    out = sim_.Apply(to, c.action);
    if (!out.settled || out.ambiguous || to.failed || !out.changed) return false;
    // Every countdown goose still on the board when this tap came must be gone with a margin.
    const double end = time + Schedule::StepsToSeconds(out.steps);
    for (const Mover& p : from.pieces) {
        if (p.kind != MovableType::Time || !p.listed) continue;
        const Mover& after = to.pieces[static_cast<size_t>(p.id)];
        const double deadline = p.typeValue - options_.schedule.countdownMargin;
        // A goose still listed needs time until the next tap, one that left only until the board
        // rests. With typeValue 30 and a margin of 6 the deadline is 24: a tap at 22.2 taking 100
        // steps ends at 23.8, fine if the goose left, but the next tap at 24.15 is too late if it
        // did not.
        if (after.listed ? options_.schedule.NextTap(time, out.steps) >= deadline : end >= deadline)
            return false;
    }
    return true;
}

// With the default fade, a cloud that ran out at 3.0 holds taps on its cell until 5.0; other cells
// keep the given time.
double Solver::TapTime(double time, int32_t cell) const {
    for (const auto& [c, t] : faded_)
        if (c == cell) time = std::max(time, t + options_.schedule.cloudFade);
    return time;
}

// Books every cloud at the end of the movement, since the outcome does not tell at which step each
// one ran out.
void Solver::NoteFaded(const Outcome& out, double tapTime) {
    for (int32_t cell : out.clearedClouds)
        faded_.emplace_back(cell, tapTime + Schedule::StepsToSeconds(out.steps));
}

bool Solver::Search(const BoardState& state, double earliest) {
    if (state.won) return true;
    for (const Candidate& c : Candidates(state)) {
        if (nodes_ >= options_.nodeLimit) {
            gaveUp_ = true;
            return false;
        }
        ++nodes_;
        BoardState next;
        Outcome out;
        const double time = TapTime(earliest, c.cell);
        if (!Try(state, time, c, next, out)) continue;
        const double nextTime = options_.schedule.NextTap(time, out.steps);
        const uint64_t key = next.Hash();
        auto it = seen_.find(key);
        // A known board is searched again only when reached earlier, as that leaves more time
        // before the countdowns: after 8.0, a visit at 9.0 is skipped and one at 7.0 is followed.
        if (it != seen_.end() && it->second <= nextTime) continue;
        seen_[key] = nextTime;
        const Mover& p = state.pieces[static_cast<size_t>(c.action.piece)];
        path_.push_back({c.action, p.index, c.cell, time, out.removed, c.clean});
        const size_t fadedBefore = faded_.size();
        NoteFaded(out, time);
        // Success returns before the undo below, so path_ still holds the solution for Solve.
        if (Search(next, nextTime)) return true;
        faded_.resize(fadedBefore);
        path_.pop_back();
        if (gaveUp_) return false;
    }
    return false;
}

SolveResult Solver::Solve() {
    path_.clear();
    faded_.clear();
    seen_.clear();
    nodes_ = 0;
    gaveUp_ = false;
    SolveResult result;
    const bool solved = Search(model_.start, 0.0);
    result.nodes = nodes_;
    if (solved) {
        result.status = SolveResult::Status::Solved;
        result.steps = path_;
    } else {
        result.status = gaveUp_ ? SolveResult::Status::GaveUp : SolveResult::Status::Unsolvable;
    }
    return result;
}

SolveResult Solver::Replay(const std::vector<Action>& actions, bool* won) const {
    SolveResult result;
    BoardState state = model_.start;
    double earliest = 0.0;
    // Replay is const and cannot write its own faded_, so a second solver collects the clouds.
    Solver timing(model_, options_);
    for (const Action& a : actions) {
        if (a.piece < 0 || static_cast<size_t>(a.piece) >= state.pieces.size()) break;
        const Mover& p = state.pieces[static_cast<size_t>(a.piece)];
        const auto cell = TapCell(state, p);
        if (!p.listed) continue;  // it left with an earlier tap
        // Tested after the listed check, so a goose that has left is skipped even when its cells
        // are clouded.
        if (!cell) break;
        Candidate c{a, *cell, 0, sim_.WayFree(state, a.piece)};
        BoardState next;
        Outcome out;
        ++result.nodes;
        const double time = timing.TapTime(earliest, *cell);
        if (!Try(state, time, c, next, out)) break;
        result.steps.push_back({a, p.index, *cell, time, out.removed, c.clean});
        timing.NoteFaded(out, time);
        earliest = options_.schedule.NextTap(time, out.steps);
        // Replaced only now, because p refers into the old state.
        state = std::move(next);
        if (state.won) break;
    }
    if (won) *won = state.won;
    // Unsolvable here only means that the replay did not end in a win.
    result.status = state.won ? SolveResult::Status::Solved : SolveResult::Status::Unsolvable;
    return result;
}

}  // namespace levelgen
