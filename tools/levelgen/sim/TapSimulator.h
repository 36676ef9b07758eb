#pragma once
#include "tools/levelgen/model/LevelModel.h"
#include "tools/levelgen/sim/Action.h"
#include "tools/levelgen/sim/Outcome.h"

namespace levelgen {

// Plays one action on a board state by the game's rules and runs the fixed movement steps until every
// piece stands again: all pieces step once per frame of 0.016 s, in the level's order.
class TapSimulator {
  public:
    static constexpr int kStepLimit = 20000;

    explicit TapSimulator(const LevelModel& model) : model_(model) {}

    Outcome Apply(BoardState& state, const Action& action) const;
    // The piece's way ahead is free of unfinished pieces (what makes a tap a clean exit). boxes: the
    // colliders of Boxes(state), when the caller asks about many pieces of one board.
    bool WayFree(const BoardState& state, int piece, const std::vector<Box2>* boxes = nullptr) const;
    std::vector<Box2> Boxes(const BoardState& state) const;

  private:
    const LevelModel& model_;
};

}  // namespace levelgen
