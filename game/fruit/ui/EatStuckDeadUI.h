#pragma once
#include "game/levelui/hud/DeadTipUI.h"

namespace game {

// The fruit board's stuck warning: level play's warning (a pulsing tip and a finger bobbing over the
// prop button it points at), under the fruit mode's name.
class EatStuckDeadUI : public DeadTipUI {};

}  // namespace game
