#pragma once
#include <cstdint>

namespace pictures {

// A straight-alpha colour, every channel in [0, 1].
struct Colour {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static Colour Hex(uint32_t rgb, float alpha = 1.f);
    // Hue turned by degrees and lightness moved by dl (both in HSL), alpha kept.
    Colour Shifted(float degrees, float dl) const;
    // Linear mix towards other by t.
    Colour Mixed(const Colour& other, float t) const;
};

}  // namespace pictures
