/*
 * Builds a goose out of overlapping shapes painted back to front, side-on or as a face. Positions
 * are written in goose units, which the X and Y lambdas turn into pixels around (cx, cy). A
 * darker, grown copy of a shape goes down before the shape itself, so the rim left showing is the
 * outline.
 */
#include "tools/gen_pictures/art/GooseFigure.h"

#include <vector>

#include "tools/gen_pictures/art/Tints.h"

namespace pictures {
namespace {

const Colour kBeak = Colour::Hex(0xF39C34);
const Colour kEye = Colour::Hex(0x2B2B2B);

Colour OutlineOf(const Colour& tint) { return tint.Mixed(Tints::Ink(), 0.55f); }

}  // namespace

void GooseFigure::Side(Canvas& canvas, float cx, float cy, float s, const Colour& tint) {
    const auto X = [&](float u) { return cx + u * s; };
    const auto Y = [&](float v) { return cy + v * s; };
    const std::vector<Shape> body = {
        Shape::Ellipse(X(-4), Y(8), 22 * s, 14 * s),          // body
        Shape::Ellipse(X(-23), Y(2), 8 * s, 5 * s),           // tail
        Shape::Capsule(X(8), Y(4), X(12), Y(-14), 5.5f * s),  // neck
        Shape::Circle(X(13), Y(-17), 8.5f * s),               // head
    };
    const Shape beak = Shape::Ellipse(X(23), Y(-15), 6.5f * s, 3.2f * s);
    const Colour outline = OutlineOf(tint);
    const float line = 1.6f * s;
    // Every rim is painted before any body fill; going part by part would leave dark seams where
    // neck, head and body overlap.
    for (const auto& part : body) canvas.Fill(part.Grown(line), outline);
    canvas.Fill(beak.Grown(line), outline);
    canvas.Fill(beak, kBeak);
    // Filled after the beak, so the head, which reaches u = 21.5, hides the beak's inner end,
    // which starts at u = 16.5.
    for (const auto& part : body) canvas.Fill(part, tint);
    canvas.Fill(Shape::Ellipse(X(-7), Y(6), 12 * s, 7 * s), tint.Mixed(outline, 0.3f));  // wing
    canvas.Fill(Shape::Circle(X(15.5f), Y(-19), 1.8f * s), kEye);
}

void GooseFigure::Face(Canvas& canvas, float cx, float cy, float s, const Colour& tint, const Shape& clip) {
    const auto X = [&](float u) { return cx + u * s; };
    const auto Y = [&](float v) { return cy + v * s; };
    const Colour outline = OutlineOf(tint);
    const float line = 1.6f * s;
    const Shape chest = Shape::Ellipse(X(0), Y(34), 26 * s, 16 * s).Within(clip);
    const Shape head = Shape::Circle(X(0), Y(0), 20 * s).Within(clip);
    // Clipped a second time because Grown moves the clipped edge outwards as well.
    canvas.Fill(chest.Grown(line).Within(clip), outline);
    canvas.Fill(chest, tint);
    canvas.Fill(head.Grown(line).Within(clip), outline);
    canvas.Fill(head, tint);
    // The features from here on are not clipped, so clip has to contain the middle of the head.
    canvas.Fill(Shape::Circle(X(-8), Y(-4), 3 * s), kEye);
    canvas.Fill(Shape::Circle(X(8), Y(-4), 3 * s), kEye);
    canvas.Fill(Shape::Circle(X(-7), Y(-5), 1 * s), Colour::Hex(0xFFFFFF));
    canvas.Fill(Shape::Circle(X(9), Y(-5), 1 * s), Colour::Hex(0xFFFFFF));
    const Shape beak = Shape::Ellipse(X(0), Y(7), 9 * s, 5 * s);
    canvas.Fill(beak.Grown(line * 0.8f), outline);
    canvas.Fill(beak, kBeak);
    canvas.Fill(Shape::Circle(X(-13), Y(5), 3 * s), Colour::Hex(0xF7A9A8, 0.6f));  // cheeks
    canvas.Fill(Shape::Circle(X(13), Y(5), 3 * s), Colour::Hex(0xF7A9A8, 0.6f));
}

}  // namespace pictures
