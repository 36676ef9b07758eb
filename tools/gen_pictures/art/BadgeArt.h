#pragma once
#include "tools/gen_pictures/draw/Canvas.h"
#include "tools/gen_pictures/draw/TextPainter.h"
#include "tools/gen_pictures/list/PictureJob.h"

namespace pictures {

// Draws one picture of the list. Icons are 128 x 128, mechanics and tiers 80 x 80, medals 64 x 64,
// name plates 90 x 36, heads 96 x 96, share pictures 250 x 200,
// combo digits 56 x 76 and kind figures 240 x 240 (the sizes the screens show them at).
class BadgeArt {
  public:
    explicit BadgeArt(TextPainter& text) : text_(text) {}

    Canvas Draw(const PictureJob& job);

  private:
    // A rounded badge with the warm border; answers the inner outline.
    Shape Badge(Canvas& canvas, const Colour& fill, float radius, float border);
    Canvas NamedBadge(const PictureJob& job, const Colour& fill);
    Canvas Skin(const PictureJob& job);
    Canvas Trail(const PictureJob& job);
    Canvas Empty(const PictureJob& job);
    Canvas Plate(const PictureJob& job);
    Canvas Small(const PictureJob& job, const Colour& fill);
    Canvas Medal(const PictureJob& job);
    Canvas Head(const PictureJob& job);
    Canvas Share(const PictureJob& job);
    Canvas ComboDigit(const PictureJob& job);

    TextPainter& text_;
};

}  // namespace pictures
