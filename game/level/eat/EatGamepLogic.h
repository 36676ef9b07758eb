#pragma once
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// The fruit-eating mode's rule engine as level play sees it: taps of a fruit level, its stuck test and
// its revive. The mode fills clickHandler and stuckTest when it is built; until then taps are ignored
// (no object carries a piece of the mode) and the board is never stuck.
class EatGamepLogic {
public:
    // Created on first use and kept for the run.
    static EatGamepLogic& Instance();

    // The object the tap ray hit during a fruit level.
    void ClickHitObj(engine::GameObject* target);
    // At least one goose of the mode stands and every such goose has an obstacle ahead.
    bool isStuckDead() const;
    // Lifts the pause and plays on; the board stays as it is.
    void MoveableRevive();

    // The fruit level in play: 1 during the mode's guide level.
    int32_t eatLevel = 1;

    std::function<void(engine::GameObject*)> clickHandler;
    std::function<bool()> stuckTest;

private:
    EatGamepLogic() = default;
};

}  // namespace game
