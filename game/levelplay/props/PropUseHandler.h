#pragma once
#include "game/foundation/common/event/EventStruct.h"

namespace engine {
class GameObject;
}

namespace game {

// Applies the selected prop when "SelectUseProp" arrives: the shuffle at once; the turn and remove props
// goose by goose as the player taps them, with objPlane shown while a prop waits. Each use ends with a
// stuck test: at the next tween update after the turn prop, 1 s after the remove prop, 2 s after the
// shuffle (unscaled time).
class PropUseHandler {
public:
    static constexpr float TurnCheckDelay = 0.f;
    static constexpr float RemoveCheckDelay = 1.f;
    static constexpr float ShuffleCheckDelay = 2.f;

    static void OnSelectUseProp(const EventStruct& e, engine::GameObject* objPlane);

private:
    static void EndUse(engine::GameObject* objPlane, float checkDelay);
};

}  // namespace game
