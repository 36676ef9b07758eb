/*
 * Decodes a screenshot once and answers questions about its areas by counting pixels. The counting
 * methods share one clipped walk over a box, which hands out byte offsets into the four-byte
 * pixels, so a box partly off screen counts only where it overlaps the picture. The box builders
 * bring board cells and dumped interface rects into the same top-left coordinates.
 */
#include "ScreenShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/Picture.h"

namespace e2e {

ScreenShot::ScreenShot(const std::filesystem::path& file) {
    std::string error;
    picture_ = engine::Picture::Decode(file.filename().string(), file, error);
    if (!picture_) ADD_FAILURE() << "cannot read " << file << ": " << error;
}

template <class Fn>
void ScreenShot::Each(const Box& box, Fn fn) const {
    if (!picture_) return;
    const int w = picture_->width(), h = picture_->height();
    // Floor and ceil widen the box to whole pixels: x from 10.2 to 12.5 covers columns 10, 11 and
    // 12.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0))),
              x1 = std::min(w, static_cast<int>(std::ceil(box.x1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0))),
              y1 = std::min(h, static_cast<int>(std::ceil(box.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) fn(static_cast<size_t>(y * w + x) * 4);
}

int ScreenShot::Count(const Box& box, const Rgb& colour, int tolerance) const {
    int n = 0;
    const auto& px = picture_ ? picture_->pixels() : std::vector<uint8_t>{};
    Each(box, [&](size_t i) {
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(px[i + c] - colour[c]) <= tolerance;
        n += near;
    });
    return n;
}

int ScreenShot::Differ(const ScreenShot& other, const Box& box, int tolerance, int dx, int dy) const {
    // The answer is -1, not 0, so shots that cannot be compared are not mistaken for equal ones.
    if (!other.picture_ || !picture_ || other.picture_->width() != picture_->width() ||
        other.picture_->height() != picture_->height())
        return -1;
    int n = 0;
    const int w = picture_->width(), h = picture_->height();
    const auto& a = picture_->pixels();
    const auto& b = other.picture_->pixels();
    Each(box, [&](size_t i) {
        // The byte offset is turned back into column and row: at width 100, offset 820 is pixel
        // 205, column 5 of row 2. A pixel whose shifted partner lies outside the picture is
        // skipped, not counted as different.
        const int x = static_cast<int>(i / 4) % w + dx, y = static_cast<int>(i / 4) / w + dy;
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t j = static_cast<size_t>(y * w + x) * 4;
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs = differs || std::abs(a[i + c] - b[j + c]) > tolerance;
        n += differs;
    });
    return n;
}

ScreenShot::Box ScreenShot::Around(const std::array<double, 2>& centre, double half) {
    return {centre[0] - half, centre[1] - half, centre[0] + half, centre[1] + half};
}

ScreenShot::Box ScreenShot::CellAt(const DumpedBoard& board, const std::array<double, 3>& world) {
    const auto cell = board.CellOnScreen(world);
    return cell ? Around(cell->centre, cell->half) : Box{};
}

ScreenShot::Box ScreenShot::OfElement(const Json& element, double screenHeight) {
    const Json& r = element["rect"];
    const double x = r.at(0).get<double>(), y = r.at(1).get<double>();
    const double w = r.at(2).get<double>(), h = r.at(3).get<double>();
    // On a screen 1000 pixels high, a rect at y 100 with height 50 spans 850 to 900 from the top.
    return {x, screenHeight - (y + h), x + w, screenHeight - y};
}

}  // namespace e2e
