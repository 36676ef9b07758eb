#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The root of the fruit-eating scene "EatSheepGame". For now it only starts the mode's rule engine on
// the level of the run (or the mode's guide level 1 while the player has not won it), so the scene loads
// and level play can hand it taps, ask whether it is stuck and revive it; the board itself comes with the
// full mode.
class EatGameRoot : public engine::Component {
public:
    // The guide level of the fruit mode.
    static constexpr int32_t kGuideLevel = 1;

    void InitLevel();

protected:
    void Start() override;
};

}  // namespace game
