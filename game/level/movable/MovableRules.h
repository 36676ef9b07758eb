#pragma once
#include "game/level/movable/MoveableFaceType.h"
#include "game/level/movable/MovableType.h"

namespace game {

// The two goose rules of the game-domain helpers.
struct MovableRules {
    // Kinds that run through each other while both run: Normal, Bomb, Time and LongGoose.
    static bool IsNoCollisionMoveale(MovableType tp);
    // Yaw in degrees (0 to 360) to a facing; within 1 degree of 0, 180, 270, 90 in that order, else up.
    static MoveableFaceType GetMoveableFaceType(float angle);
};

}  // namespace game
