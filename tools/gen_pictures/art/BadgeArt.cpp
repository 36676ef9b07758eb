/*
 * Draws each kind of picture on a new canvas, chosen by the job's art. Most kinds lay down Badge's
 * bordered plate, add a figure if they have one, and write the label last so that it stays on top;
 * medals, heads and share cards build their ground from plain shapes instead. A fill covers what
 * is already there, so the order of calls is the stacking order. Positions are in canvas pixels
 * with y growing downwards.
 */
#include "tools/gen_pictures/art/BadgeArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/gen_pictures/art/GooseFigure.h"
#include "tools/gen_pictures/art/KindFigure.h"
#include "tools/gen_pictures/art/Tints.h"

namespace pictures {
namespace {

constexpr int kIcon = 128;
constexpr int kSmall = 80;

}  // namespace

Canvas BadgeArt::Draw(const PictureJob& job) {
    switch (job.art) {
        case Art::Skin:
            return Skin(job);
        case Art::Trail:
            return Trail(job);
        case Art::Clothes:
            return NamedBadge(job, Tints::ClothesBadge(job.variant, job.id));
        case Art::Empty:
            return Empty(job);
        case Art::Suit:
            return NamedBadge(job, Tints::Varied(Colour::Hex(0xFFE08A), job.id));
        case Art::Gift:
            return NamedBadge(job, Tints::Varied(Colour::Hex(0xF7B7A3), job.id));
        case Art::Award:
            return NamedBadge(job, Tints::AwardBadge(job.variant, job.id));
        case Art::Plate:
            return Plate(job);
        case Art::Mechanism:
            return Small(job, Tints::MechanismBadge(job.variant));
        case Art::Tier:
            return Small(job, Tints::TierBadge(job.variant));
        case Art::Medal:
            return Medal(job);
        case Art::Head:
            return Head(job);
        case Art::Share:
            return Share(job);
        case Art::ComboDigit:
            return ComboDigit(job);
        case Art::KindFigure: {
            Canvas c(240, 240);
            KindFigure::Draw(c, job.id);
            return c;
        }
    }
    // Reached only by a value outside the cases. Having no default label lets compilers warn when
    // a new Art has no case.
    return Canvas(1, 1);
}

Shape BadgeArt::Badge(Canvas& canvas, const Colour& fill, float radius, float border) {
    const float w = float(canvas.width()), h = float(canvas.height());
    canvas.Fill(Shape::RoundRect(0.5f, 0.5f, w - 1.f, h - 1.f, radius), Tints::Border());
    // The fill is painted over a full border shape, leaving a rim. On a 128 canvas with border 5
    // and radius 24, it is 118 wide from x 5 with radius 19; taking the border off the radius
    // keeps the rim about even round the corners, so radius has to be larger than border.
    const Shape inner = Shape::RoundRect(border, border, w - 2.f * border, h - 2.f * border, radius - border);
    canvas.Fill(inner, fill);
    // A soft shine over the upper part.
    const Shape shine =
        Shape::RoundRect(border + 4.f, border + 3.f, w - 2.f * border - 8.f, h * 0.36f, radius - border);
    // Clipped to the inner shape so the shine can't spill onto the border.
    canvas.Fill(shine.Within(inner), Colour::Hex(0xFFFFFF, 0.28f));
    return inner;
}

Canvas BadgeArt::NamedBadge(const PictureJob& job, const Colour& fill) {
    Canvas c(kIcon, kIcon);
    Badge(c, fill, 24.f, 5.f);
    text_.DrawFitted(c, job.label, 12, 14, 104, 100, 40, Tints::Ink());
    return c;
}

Canvas BadgeArt::Skin(const PictureJob& job) {
    Canvas c(kIcon, kIcon);
    Badge(c, Tints::SkinBadge(job.id), 24.f, 5.f);
    GooseFigure::Side(c, 62.f, 44.f, 1.05f, Tints::Skin(job.label, job.id));
    text_.DrawFitted(c, job.label, 10, 84, 108, 34, 28, Tints::Ink());
    return c;
}

Canvas BadgeArt::Trail(const PictureJob& job) {
    Canvas c(kIcon, kIcon);
    Badge(c, Tints::TrailBadge(job.id), 24.f, 5.f);
    constexpr int kDots = 4;
    const auto colours = Tints::Trail(job.label, job.id, kDots);
    for (int i = 0; i < kDots; ++i) {
        const float t = float(i) / float(kDots - 1);
        // t runs 0, 1/3, 2/3, 1, so the dots climb from (30, 66) with radius 6 to (96, 34) with
        // radius 12; the odd ones sit 6 lower, which makes the trail wave.
        const Shape dot =
            Shape::Circle(30.f + 66.f * t, 66.f - 38.f * t + (i % 2 ? 6.f : 0.f), 6.f + 6.f * t);
        const Colour& tint = colours[static_cast<size_t>(i)];
        // The darker, slightly larger dot goes first and shows as an outline.
        c.Fill(dot.Grown(1.8f), tint.Mixed(Tints::Ink(), 0.5f));
        c.Fill(dot, tint);
    }
    text_.DrawFitted(c, job.label, 10, 84, 108, 34, 28, Tints::Ink());
    return c;
}

Canvas BadgeArt::Empty(const PictureJob& job) {
    Canvas c(kIcon, kIcon);
    Badge(c, Colour::Hex(0xEFE6D6), 24.f, 5.f);
    const Colour faint = Colour::Hex(0xB89B7A, 0.55f);
    const Shape ring = Shape::Circle(64.f, 64.f, 40.f);
    // The absolute distance from the circle's edge, less 4, makes a band from radius 36 to 44.
    // ring is captured by copy, so the new shape doesn't depend on this local.
    c.Fill({[ring](float x, float y) { return std::abs(ring.distance(x, y)) - 4.f; }}, faint);
    // 28 pixels each way from the centre is about 39.6 along the diagonal, so the slash ends on
    // the ring.
    c.Fill(Shape::Capsule(36.f, 92.f, 92.f, 36.f, 4.f), faint);
    text_.DrawFitted(c, job.label, 24, 24, 80, 80, 52, Tints::Ink());
    return c;
}

Canvas BadgeArt::Plate(const PictureJob& job) {
    Canvas c(90, 36);
    Badge(c, Tints::AwardBadge(job.variant, job.id), 18.f, 3.f);
    text_.DrawFitted(c, job.label, 9, 5, 72, 26, 22, Tints::Ink());
    return c;
}

Canvas BadgeArt::Small(const PictureJob& job, const Colour& fill) {
    Canvas c(kSmall, kSmall);
    Badge(c, fill, 16.f, 3.f);
    text_.DrawFitted(c, job.label, 7, 8, 66, 64, 30, Tints::Ink());
    return c;
}

Canvas BadgeArt::Medal(const PictureJob& job) {
    Canvas c(64, 64);
    const Colour metal = Tints::Medal(job.variant);
    // The discs go from large to small, each leaving a rim of the one below: 3 pixels of border,
    // then a 1.5 pixel line round the centre.
    c.Fill(Shape::Circle(32.f, 32.f, 31.5f), Tints::Border());
    c.Fill(Shape::Circle(32.f, 32.f, 28.5f), metal);
    c.Fill(Shape::Circle(32.f, 32.f, 22.f).Grown(1.5f), metal.Mixed(Tints::Border(), 0.35f));
    c.Fill(Shape::Circle(32.f, 32.f, 22.f), metal.Shifted(0.f, 0.06f));
    text_.DrawFitted(c, job.label, 14, 12, 36, 40, 34, Tints::Ink());
    return c;
}

Canvas BadgeArt::Head(const PictureJob& job) {
    Canvas c(96, 96);
    c.Fill(Shape::Circle(48.f, 48.f, 47.5f), Tints::Border());
    const Shape inner = Shape::Circle(48.f, 48.f, 44.5f);
    const bool own = job.id == 1000;
    c.Fill(inner, own ? Colour::Hex(0xFFF3D6) : Tints::HeadBackground(job.id));
    // Rivals wear the skins in turn; the player's own head is the white goose.
    static const std::vector<std::string> skins = {"大白鹅", "小黄鸭", "灰鹅", "小猪",
                                                   "小猫",   "狐狸",   "青蛙", "考拉"};
    // With 8 skins, id 9 takes index 1, the second one; a rival whose id divides by 8 gets the
    // white goose too.
    const std::string& skin = own ? skins[0] : skins[static_cast<size_t>(job.id) % skins.size()];
    GooseFigure::Face(c, 48.f, 44.f, 1.25f, Tints::Skin(skin, job.id), inner);
    return c;
}

Canvas BadgeArt::Share(const PictureJob& job) {
    Canvas c(250, 200);
    c.Fill(Shape::RoundRect(0.f, 0.f, 250.f, 200.f, 0.f), Colour::Hex(0xE9D3A1));  // the race track
    c.Fill(Shape::RoundRect(10.f, 10.f, 230.f, 180.f, 18.f), Tints::Varied(Colour::Hex(0x9CCF6E), job.id));
    // This panel ends at y 104, and the cream one, inset by 3 on each side, leaves its rim
    // showing. The geese are placed lower, around y 150, clear of the label.
    c.Fill(Shape::RoundRect(22.f, 20.f, 206.f, 84.f, 16.f), Tints::Border());
    c.Fill(Shape::RoundRect(25.f, 23.f, 200.f, 78.f, 13.f), Tints::Cream());
    text_.DrawFitted(c, job.label, 34, 28, 182, 68, 28, Tints::Ink());
    GooseFigure::Side(c, 70.f, 150.f, 0.9f, Tints::Skin("小黄鸭", job.id));
    GooseFigure::Side(c, 128.f, 146.f, 1.05f, Tints::Skin("大白鹅", job.id));
    GooseFigure::Side(c, 188.f, 152.f, 0.85f, Tints::Skin("灰鹅", job.id));
    return c;
}

Canvas BadgeArt::ComboDigit(const PictureJob& job) {
    Canvas c(56, 76);
    Badge(c, Colour::Hex(0xFFC322), 14.f, 3.f);
    text_.DrawFitted(c, job.label, 4, 6, 48, 64, 60, Tints::Ink());
    return c;
}

}  // namespace pictures
