#pragma once
#include "engine/core/GameObject.h"

namespace game {

// A pointing hand drawn beside the point it shows, so that what it points at stays in sight. Its pieces
// are laid out in the template pointing from the lower right; placed at a point, the hand turns to the
// side of the point nearer the middle of the screen, so it never leaves the screen at the board's edges.
struct HintHand {
    // `holder` is put at the interface point (interface world space is screen pixels); its child "hand",
    // when there is one, is mirrored toward the middle of the screen.
    static void PointAt(engine::GameObject* holder, const engine::Vec2& point);
};

}  // namespace game
