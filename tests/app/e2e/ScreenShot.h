#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "DumpedBoard.h"
#include "GameRun.h"

namespace engine {
class Picture;
}

namespace e2e {

// A saved screenshot read back, to ask what shows in a part of the screen.
class ScreenShot {
  public:
    // A screen area in pixels from the top-left corner, as the input script and DumpedBoard count them.
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Box Grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    using Rgb = std::array<int, 3>;

    // Fails the running test (and answers an empty shot) when the file cannot be read.
    explicit ScreenShot(const std::filesystem::path& file);
    bool ok() const { return picture_ != nullptr; }

    // Pixels of the box within `tolerance` of the colour on every channel.
    int Count(const Box& box, const Rgb& colour, int tolerance) const;
    // Pixels of the box that differ by more than `tolerance` on some channel from the pixel of `other`
    // (dx, dy) away: the same pixel, or the one under something that moved by that much.
    int Differ(const ScreenShot& other, const Box& box, int tolerance, int dx = 0, int dy = 0) const;

    static Box Around(const std::array<double, 2>& centre, double half);
    // The screen square of the board cell around a world point; an empty box behind the camera.
    static Box CellAt(const DumpedBoard& board, const std::array<double, 3>& world);
    // The on-screen bounds of an element of the interface dump, whose rects count from the bottom.
    static Box OfElement(const Json& element, double screenHeight);

  private:
    template <class Fn>
    void Each(const Box& box, Fn fn) const;
    std::shared_ptr<engine::Picture> picture_;
};

}  // namespace e2e
