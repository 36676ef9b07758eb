#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {

// The board as a scene dump shows it: the geese with their world placement and the main camera, so that a
// test can tap a goose where a player sees it.
class DumpedBoard {
  public:
    struct Goose {
        std::string kind;  // the goose's component type ("MovableNormal", "MovableBomb", ...)
        std::string index;
        std::array<double, 3> position{};
        double yaw = 0;  // degrees about the vertical axis; 0 faces +z
        bool moving = false;
        double outline = 0;  // the widest outline on the goose's model (the idle hint's pulse), 0 for none
    };

    // Reads the geese and the main camera; the screen size comes from the interface dump.
    static DumpedBoard From(const Json& scene, const Json& ui);

    const std::vector<Goose>& geese() const { return geese_; }
    bool hasCamera() const { return hasCamera_; }
    // One cell of the board in world units.
    double cell() const { return cell_; }
    // Screen pixels from the top-left corner, as the input script takes them; none behind the camera.
    std::optional<std::array<double, 2>> ToScreen(const std::array<double, 3>& world) const;
    // The screen square of the cell around a world point: its centre and half its side, in pixels.
    struct ScreenCell {
        std::array<double, 2> centre{};
        double half = 0;
    };
    std::optional<ScreenCell> CellOnScreen(const std::array<double, 3>& world) const;
    // The geese in an order in which each one, tapped after the ones before it have left, walks out with
    // nothing ahead of it; none when some goose would stay blocked. Plain geese only: every goose in the
    // way counts as a blocker.
    std::optional<std::vector<Goose>> FreeOrder() const;
    // Taps on each goose of FreeOrder(), from `start`, `gap` seconds apart.
    std::optional<Json> WinningTaps(double start, double gap) const;

  private:
    std::vector<Goose> geese_;
    bool hasCamera_ = false;
    std::array<double, 3> camPos_{}, right_{}, up_{}, forward_{};
    double tanHalfFov_ = 0;
    double cell_ = 1;  // the board's scale: one cell in world units
    double width_ = 750, height_ = 1334;
};

}  // namespace e2e
