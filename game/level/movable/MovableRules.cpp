/*
 * Pure look-ups on a piece's kind and yaw; they hold no state.
 */
#include "game/level/movable/MovableRules.h"

#include <cmath>

namespace game {

bool MovableRules::IsNoCollisionMoveale(MovableType tp) {
    return tp == MovableType::Normal || tp == MovableType::Bomb || tp == MovableType::Time ||
           tp == MovableType::LongGoose;
}

// A yaw of 90.6 gives right and 45 falls through to up; 359.5 matches no test either, and the last
// return makes it up.
MoveableFaceType MovableRules::GetMoveableFaceType(float angle) {
    auto within = [angle](float a) { return std::abs(angle - a) <= 1.f; };
    if (within(0.f)) return MoveableFaceType::up;
    if (within(180.f)) return MoveableFaceType::down;
    if (within(270.f)) return MoveableFaceType::left;
    if (within(90.f)) return MoveableFaceType::right;
    return MoveableFaceType::up;
}

}  // namespace game
