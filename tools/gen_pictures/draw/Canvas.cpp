/*
 * Composites shapes onto a pixel grid: Fill turns distances into coverage and Blend lays the
 * colour over each pixel.
 */
#include "tools/gen_pictures/draw/Canvas.h"

#include <algorithm>

namespace pictures {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width * height), Colour{0.f, 0.f, 0.f, 0.f}) {}

void Canvas::Fill(const Shape& shape, const Colour& colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Measured at the pixel's centre: d = 0 gives half coverage, -0.5 or less gives full.
            const float d = shape.distance(float(x) + 0.5f, float(y) + 0.5f);
            if (d < 0.5f) Blend(x, y, colour, std::clamp(0.5f - d, 0.f, 1.f));
        }
}

void Canvas::Blend(int x, int y, const Colour& colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = colour.a * coverage;
    if (sa <= 0.f) return;
    Colour& d = pixels_[static_cast<size_t>(y * width_ + x)];
    const float outA = sa + d.a * (1.f - sa);
    // Channels are not premultiplied, hence the division; sa > 0 keeps outA above zero.
    const auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1.f - sa)) / outA; };
    d = {mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), outA};
}

}  // namespace pictures
