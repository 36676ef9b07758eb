/*
 * Maps linear progress to eased progress, clamping the input first so that values outside 0 to 1
 * give the curve's end values.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.f) / 2.f;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.f;
            const float u = t - 1.f;
            // At t = 0.5, u is -0.5 and the result is about 1.088, past the target; at t = 1, u is
            // 0 and it settles on exactly 1.
            return 1.f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace engine
