/*
 * Limits how far a turned board's track reaches, by the ratio of allowed to measured corner
 * distance.
 */
#include "game/level/race/TrackFit.h"

#include <cmath>

namespace game {

float TrackFit::GroundScale(float farthestCorner, bool turnedBoard) {
    if (!turnedBoard || !std::isfinite(farthestCorner) || farthestCorner <= kTurnedCornerRadius) return 1.f;
    // A corner at 14 gives 11.5 / 14, about 0.82.
    return kTurnedCornerRadius / farthestCorner;
}

}  // namespace game
