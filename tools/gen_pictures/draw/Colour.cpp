/*
 * Converts packed RGB to float channels and adjusts colours, going through HSL and back for hue
 * and lightness.
 */
#include "tools/gen_pictures/draw/Colour.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

float HueToChannel(float p, float q, float t) {
    // One wrap is enough, since callers pass a hue in [0, 1) plus or minus a third.
    if (t < 0.f) t += 1.f;
    if (t > 1.f) t -= 1.f;
    if (t < 1.f / 6.f) return p + (q - p) * 6.f * t;
    if (t < 0.5f) return q;
    if (t < 2.f / 3.f) return p + (q - p) * (2.f / 3.f - t) * 6.f;
    return p;
}

}  // namespace

Colour Colour::Hex(uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            alpha};
}

Colour Colour::Shifted(float degrees, float dl) const {
    const float hi = std::max({r, g, b});
    const float lo = std::min({r, g, b});
    float h = 0.f, s = 0.f;
    float l = (hi + lo) / 2.f;
    if (hi > lo) {
        const float d = hi - lo;
        s = l > 0.5f ? d / (2.f - hi - lo) : d / (hi + lo);
        // The hue is counted in sixths of a turn from the largest channel; adding 6 keeps reds
        // that lean to blue positive.
        if (hi == r)
            h = (g - b) / d + (g < b ? 6.f : 0.f);
        else if (hi == g)
            h = (b - r) / d + 2.f;
        else
            h = (r - g) / d + 4.f;
        h /= 6.f;
    }
    // The extra turn keeps fmod's result non-negative for degrees down to -360.
    h = std::fmod(h + degrees / 360.f + 1.f, 1.f);
    l = std::clamp(l + dl, 0.f, 1.f);
    // Greys have no hue to turn, so only lightness changes.
    if (s == 0.f) return {l, l, l, a};
    const float q = l < 0.5f ? l * (1.f + s) : l + s - l * s;
    const float p = 2.f * l - q;
    return {HueToChannel(p, q, h + 1.f / 3.f), HueToChannel(p, q, h), HueToChannel(p, q, h - 1.f / 3.f), a};
}

Colour Colour::Mixed(const Colour& other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

}  // namespace pictures
