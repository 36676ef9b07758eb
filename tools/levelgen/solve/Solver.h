#pragma once
#include <optional>
#include <unordered_map>

#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/TapSimulator.h"
#include "tools/levelgen/solve/Schedule.h"
#include "tools/levelgen/solve/SolveResult.h"

namespace levelgen {

// Decides whether a level can be cleared and finds the taps that clear it: a depth-first search over the
// boards the taps lead to, clean exits first, with a seen set and a node limit. Taps that would fail the
// level, let a countdown run out, or depend on where a patrolling farmer happens to walk are never taken.
class Solver {
  public:
    struct Options {
        int nodeLimit = 200000;
        bool allowBumps = true;  // also try taps that bump, elephant turns included
        Schedule schedule;
    };

    explicit Solver(const LevelModel& model);
    Solver(const LevelModel& model, Options options);

    SolveResult Solve();
    // Replays a list of actions from the start; the steps taken until the first action that cannot be
    // played as the solver would (closed cover, clouded, failing, ambiguous). Actions on pieces that have
    // already left are skipped. won tells whether the level was cleared.
    SolveResult Replay(const std::vector<Action>& actions, bool* won = nullptr) const;

    // The cell a tap on the piece lands on: one of its cells without a cloud (the middle for an elephant);
    // none when every cell is under a cloud.
    std::optional<int32_t> TapCell(const BoardState& state, const Mover& piece) const;

  private:
    struct Candidate {
        Action action;
        int32_t cell = 0;
        int score = 0;
        bool clean = false;
    };
    std::vector<Candidate> Candidates(const BoardState& state) const;
    // Plays one candidate on a copy; false when the solver must not take it.
    bool Try(const BoardState& from, double time, const Candidate& c, BoardState& to, Outcome& out) const;
    bool Search(const BoardState& state, double time);
    // The earliest time a tap on the cell may come: a cloud that ran out there must have faded.
    double TapTime(double time, int32_t cell) const;
    void NoteFaded(const Outcome& out, double tapTime);

    const LevelModel& model_;
    Options options_;
    TapSimulator sim_;
    std::vector<SolveStep> path_;
    std::vector<std::pair<int32_t, double>> faded_;  // cells whose cloud ran out, and when, on the path
    std::unordered_map<uint64_t, double> seen_;
    int nodes_ = 0;
    bool gaveUp_ = false;
};

}  // namespace levelgen
