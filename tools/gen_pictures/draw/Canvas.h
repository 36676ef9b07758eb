#pragma once
#include <cstdint>
#include <vector>

#include "tools/gen_pictures/draw/Colour.h"
#include "tools/gen_pictures/draw/Shape.h"

namespace pictures {

// A picture being drawn, transparent at first; every drawing call paints over what is there.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const Shape& shape, const Colour& colour);
    // Paints colour over one pixel with the given share (0 to 1) of its alpha; outside is ignored.
    void Blend(int x, int y, const Colour& colour, float coverage);
    const Colour& At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace pictures
