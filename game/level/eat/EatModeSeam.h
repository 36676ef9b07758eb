#pragma once
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The fruit-eating mode's rule engine as level play sees it: taps of a fruit level, its stuck test, its
// revive and the level in play. Level play never sees the mode itself; the mode's engine fills the
// handlers when it is first used. Until then taps are ignored, the board is never stuck, a revive only
// lifts the pause and the level is the guide level 1.
class EatModeSeam {
  public:
    // Created on first use and kept for the run.
    static EatModeSeam& Instance();

    // The object the tap ray hit during a fruit level.
    void ClickHitObj(engine::GameObject* target);
    // At least one goose of the mode stands and every such goose has an obstacle ahead.
    bool isStuckDead() const;
    // Plays on after a revive by video or ticket.
    void MoveableRevive();
    // The fruit level in play: 1 during the mode's guide level.
    int32_t eatLevel() const;

    std::function<void(engine::GameObject*)> clickHandler;
    std::function<bool()> stuckTest;
    std::function<void()> reviveHandler;
    std::function<int32_t()> levelHandler;

  private:
    EatModeSeam() = default;
};

}  // namespace game
