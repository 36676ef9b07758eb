#pragma once
#include "tools/gen_pictures/draw/Canvas.h"

namespace pictures {

// The game's goose in two poses: walking to the right (about 60 x 47 units) and a face seen from the front
// (about 56 x 56 units), one unit being `scale` pixels around (cx, cy).
class GooseFigure {
  public:
    static void Side(Canvas& canvas, float cx, float cy, float scale, const Colour& tint);
    static void Face(Canvas& canvas, float cx, float cy, float scale, const Colour& tint, const Shape& clip);
};

}  // namespace pictures
