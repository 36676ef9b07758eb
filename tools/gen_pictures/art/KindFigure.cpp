/*
 * Paints a round backdrop and then one figure chosen by the kind number, many of them built around
 * a GooseFigure. Coordinates are absolute pixels of a 240 x 240 canvas, so the figures don't scale
 * with the canvas. Later fills cover earlier ones, so the order of calls in each function decides
 * what lies in front.
 */
#include "tools/gen_pictures/art/KindFigure.h"

#include <cmath>

#include "tools/gen_pictures/art/GooseFigure.h"
#include "tools/gen_pictures/art/Tints.h"

namespace pictures {
namespace {

constexpr float kCentre = 120.f;
const Colour kWhite = Colour::Hex(0xFFFFFF);
const Colour kDark = Colour::Hex(0x2B2B2B);

Colour Outline(const Colour& c) { return c.Mixed(Tints::Ink(), 0.55f); }

// A shape with the warm outline the geese have.
void Outlined(Canvas& c, const Shape& s, const Colour& fill, float line = 4.f) {
    // The default line of 4 nearly matches the goose's own outline, which is 1.6 * 2.6 = 4.16
    // pixels at the scale most figures use.
    c.Fill(s.Grown(line), Outline(fill));
    c.Fill(s, fill);
}

void Bomb(Canvas& c) {
    GooseFigure::Side(c, 128.f, 150.f, 2.6f, Colour::Hex(0xE8574A));
    // The bomb rides on its back.
    const Shape ball = Shape::Circle(82.f, 96.f, 28.f);
    Outlined(c, ball, kDark, 3.f);
    c.Fill(Shape::Circle(73.f, 86.f, 7.f), Colour::Hex(0x6A6A6A));                // shine
    c.Fill(Shape::Capsule(96.f, 74.f, 108.f, 56.f, 4.f), Colour::Hex(0x8B5A2B));  // fuse
    c.Fill(Shape::Circle(111.f, 51.f, 9.f), Colour::Hex(0xFFC21F));               // spark
    c.Fill(Shape::Circle(111.f, 51.f, 4.f), kWhite);
}

void Countdown(Canvas& c) {
    GooseFigure::Side(c, 128.f, 150.f, 2.6f, Colour::Hex(0xF39A3A));
    // Its clock above its back.
    const float x = 80.f, y = 88.f;
    Outlined(c, Shape::Circle(x, y, 30.f), kWhite, 4.f);
    c.Fill(Shape::Capsule(x, y, x, y - 20.f, 3.5f), Tints::Ink());
    // The hand points 15 right and 8 down, so with the upright one the clock reads about four.
    c.Fill(Shape::Capsule(x, y, x + 15.f, y + 8.f, 3.5f), Tints::Ink());
    c.Fill(Shape::Circle(x, y, 5.f), Colour::Hex(0xE8574A));
}

void Elephant(Canvas& c) {
    const Colour grey = Colour::Hex(0xA9A9B0);
    // The legs span y 140 to 186 and are drawn first; the body, reaching down to 172, then covers
    // their tops.
    for (float x : {78.f, 104.f, 140.f, 166.f})
        Outlined(c, Shape::RoundRect(x - 11.f, 140.f, 22.f, 46.f, 8.f), grey.Mixed(kDark, 0.12f));
    Outlined(c, Shape::Ellipse(118.f, 128.f, 66.f, 44.f), grey);                                     // body
    Outlined(c, Shape::Capsule(184.f, 104.f, 200.f, 170.f, 11.f), grey);                             // trunk
    // Drawn after the trunk so that the head hides the trunk's upper end at (184, 104).
    Outlined(c, Shape::Circle(172.f, 96.f, 34.f), grey);                                             // head
    Outlined(c, Shape::Ellipse(150.f, 98.f, 20.f, 28.f), grey.Mixed(Colour::Hex(0xF4B6C2), 0.35f));  // ear
    c.Fill(Shape::Circle(184.f, 86.f, 4.5f), kDark);
    Outlined(c, Shape::Capsule(190.f, 118.f, 206.f, 112.f, 4.f), kWhite, 2.f);  // tusk
}

void Rebound(Canvas& c) {
    // The goose stands 12 pixels lower than in Bomb, which puts the top of its head near y = 96,
    // under the arrow's lower stroke.
    GooseFigure::Side(c, 112.f, 162.f, 2.6f, Colour::Hex(0x6FA8E8));
    // A U-turn arrow over the goose: out to the right, then back.
    const Colour arrow = Colour::Hex(0x2F6DB5);
    const float cx = 150.f, cy = 56.f, r = 20.f, w = 6.f;
    c.Fill(Shape::Capsule(86.f, cy - r, cx, cy - r, w), arrow);
    c.Fill(Shape::Capsule(cx, cy + r, 98.f, cy + r, w), arrow);
    // The bend joins the strokes at y 36 and 76. The first term is a ring 12 wide around (cx, cy),
    // and cx - x is positive left of the centre, so max keeps just the right half. At (176, 56)
    // the ring term is |26 - 20| - 6 = 0, right on the edge.
    c.Fill({[=](float x, float y) { return std::max(std::abs(std::hypot(x - cx, y - cy) - r) - w, cx - x); }},
           arrow);
    // Both strokes of the arrowhead start at the tip (86, 76) and run back to the right, 14 up and
    // 14 down.
    c.Fill(Shape::Capsule(86.f, cy + r, 102.f, cy + r - 14.f, w), arrow);
    c.Fill(Shape::Capsule(86.f, cy + r, 102.f, cy + r + 14.f, w), arrow);
}

void Farmer(Canvas& c) {
    const Colour brown = Colour::Hex(0x9A6A3E), skin = Colour::Hex(0xF6D2AE);
    Outlined(c, Shape::Capsule(104.f, 168.f, 98.f, 206.f, 10.f), brown.Mixed(kDark, 0.25f));  // legs
    Outlined(c, Shape::Capsule(136.f, 168.f, 142.f, 206.f, 10.f), brown.Mixed(kDark, 0.25f));
    Outlined(c, Shape::Capsule(88.f, 118.f, 62.f, 150.f, 9.f), brown);  // arms
    Outlined(c, Shape::Capsule(152.f, 118.f, 182.f, 96.f, 9.f), brown);
    // The body comes after legs and arms to hide where they join it.
    Outlined(c, Shape::RoundRect(84.f, 104.f, 72.f, 74.f, 20.f), brown);            // body
    Outlined(c, Shape::Circle(120.f, 72.f, 34.f), skin);                            // head
    c.Fill(Shape::RoundRect(86.f, 36.f, 68.f, 22.f, 10.f), Colour::Hex(0x5A3620));  // hair
    c.Fill(Shape::Circle(108.f, 74.f, 4.5f), kDark);
    c.Fill(Shape::Circle(132.f, 74.f, 4.5f), kDark);
    c.Fill(Shape::Capsule(110.f, 90.f, 130.f, 88.f, 2.5f), Tints::Ink());                    // grin
    // Drawn last, so the stick lies over the end of the raised arm at (182, 96).
    Outlined(c, Shape::Capsule(184.f, 94.f, 202.f, 60.f, 5.f), Colour::Hex(0xC98B4F), 2.f);  // stick
}

void Cloud(Canvas& c) {
    GooseFigure::Side(c, 120.f, 150.f, 2.6f, kWhite);
    const Colour puff = Colour::Hex(0xF4F8FC, 0.88f);
    const Shape cloud = Shape::Circle(82.f, 112.f, 34.f);
    const Shape parts[] = {cloud, Shape::Circle(122.f, 94.f, 42.f), Shape::Circle(164.f, 112.f, 34.f),
                           Shape::RoundRect(60.f, 108.f, 126.f, 40.f, 20.f)};
    // All rims go first, so the puffs merge into one cloud without lines between them.
    for (const auto& p : parts) c.Fill(p.Grown(3.f), Colour::Hex(0x9DB4CC, 0.9f));
    // The fill lets a little of the goose through. Where two puffs overlap, the cover grows from
    // 0.88 to 1 - 0.12 * 0.12 = 0.986.
    for (const auto& p : parts) c.Fill(p, puff);
}

void LongGoose(Canvas& c) {
    const Colour tint = Colour::Hex(0xFFFFFF);
    // Two cells long: a stretched body under the usual head and neck.
    Outlined(c, Shape::Ellipse(108.f, 160.f, 72.f, 28.f), tint);
    Outlined(c, Shape::Ellipse(40.f, 152.f, 14.f, 9.f), tint);
    GooseFigure::Side(c, 160.f, 144.f, 2.2f, tint);
    // Painted after the goose: spanning x 52 to 148, this wing covers part of the goose's own body
    // outline, which begins near x = 103, and ties the two bodies together.
    c.Fill(Shape::Ellipse(100.f, 156.f, 48.f, 14.f), tint.Mixed(Outline(tint), 0.3f));  // wing
}

void Eggshell(Canvas& c) {
    const Colour shell = Colour::Hex(0xF5EBCB);
    // Face needs a clip. A circle of radius 200 holds the whole canvas, whose corners are about
    // 170 from the centre, so nothing is cut.
    GooseFigure::Face(c, 120.f, 86.f, 2.2f, kWhite, Shape::Circle(120.f, 120.f, 200.f));
    // The lower half of the egg, its rim broken in a zigzag.
    const Shape egg = Shape::Ellipse(120.f, 150.f, 70.f, 64.f);
    // A triangle wave of 28 pixels along the rim, 16 deep.
    auto zig = [](float x) {
        // t runs from 0 to 1 over each 28 pixels. The rim is at y = 134 where t is 0 and at y =
        // 118 where t is 0.5.
        const float t = std::fmod(x / 28.f, 1.f);
        return 118.f + 16.f * std::abs(2.f * t - 1.f);
    };
    // The larger distance wins, which intersects the egg with everything below the rim, y growing
    // downwards. At x = 112 the rim is at 134, so y = 130 gives 4 and is outside, while y = 140
    // gives -6.
    const Shape lower{[egg, zig](float x, float y) { return std::max(egg.distance(x, y), zig(x) - y); }};
    Outlined(c, lower, shell);
}

void Leaf(Canvas& c) {
    GooseFigure::Side(c, 124.f, 150.f, 2.6f, kWhite);
    const Colour green = Colour::Hex(0x5FAE4A);
    Outlined(c, Shape::Ellipse(92.f, 112.f, 56.f, 24.f), green);
    // The turned hue and lighter green keep the two leaves apart where they overlap.
    Outlined(c, Shape::Ellipse(150.f, 104.f, 52.f, 22.f), green.Shifted(12.f, 0.06f));
    c.Fill(Shape::Capsule(44.f, 114.f, 136.f, 110.f, 2.f), green.Mixed(kDark, 0.35f));  // veins
    c.Fill(Shape::Capsule(104.f, 106.f, 196.f, 102.f, 2.f), green.Mixed(kDark, 0.35f));
}

}  // namespace

// The backdrop must come first, as it would paint over the figure. Its circles of radius 118 and
// 114 leave a border ring 4 pixels wide.
void KindFigure::Draw(Canvas& canvas, int kind) {
    const Colour backdrop = Tints::MechanismBadge(kind);
    canvas.Fill(Shape::Circle(kCentre, kCentre, 118.f), Tints::Border());
    canvas.Fill(Shape::Circle(kCentre, kCentre, 114.f), backdrop.Mixed(Tints::Cream(), 0.45f));
    switch (kind) {
        case 1:
            return Bomb(canvas);
        case 2:
            return Countdown(canvas);
        case 3:
            return Elephant(canvas);
        case 4:
            return Rebound(canvas);
        case 5:
            return Farmer(canvas);
        case 6:
            return Cloud(canvas);
        case 7:
            return LongGoose(canvas);
        case 8:
            return Eggshell(canvas);
        case 9:
            return Leaf(canvas);
        default:
            // A kind without a figure of its own gets a plain white goose; its backdrop falls back
            // in the same way inside MechanismBadge.
            GooseFigure::Side(canvas, 120.f, 130.f, 3.f, kWhite);
    }
}

}  // namespace pictures
