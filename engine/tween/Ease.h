#pragma once

namespace engine {

// Easing curves. A tween's default is OutQuad; sequences play their timeline linearly.
enum class Ease { Linear, OutQuad, InOutSine, OutBack };

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1 (OutBack overshoots in between).
float EaseValue(Ease ease, float t);

}  // namespace engine
