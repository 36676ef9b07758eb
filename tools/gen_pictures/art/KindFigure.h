#pragma once
#include "tools/gen_pictures/draw/Canvas.h"

namespace pictures {

// The figure of each goose kind as the dialog that introduces it shows it (240 x 240): the board's look of
// the kind (bomb red with its bomb, countdown orange with a clock, the grey elephant, the blue rebound goose
// with its arrow, the brown farmer, the cloud, the long goose, the eggshell, the leaf) on a round backdrop in
// the kind's badge colour.
class KindFigure {
  public:
    static void Draw(Canvas& canvas, int kind);
};

}  // namespace pictures
