#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

// One flat-coloured (or per-corner coloured) triangle on the screen. Raster coordinates: pixels, origin
// upper left, y down, as the drawing back end wants them.
struct ScreenTriangle {
    std::array<Vec2, 3> points;
    std::array<Vec4, 3> colors;
    float depth = 0.f;              // distance along the view, larger is farther
    std::array<float, 3> depths{};  // the same at each corner
    int layer = 0;                  // drawn in layer order first
    uint32_t sequence = 0;
};

// A world label projected to the screen.
struct ScreenLabel {
    Vec2 center;  // raster coordinates
    float pixelHeight = 0.f;
    std::string text;
    Vec4 color{1.f};
    Vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    int outlineWidth = 0;
    float depth = 0.f;
};

// The 3D part of a frame, back to front.
struct SceneDrawList {
    std::vector<ScreenTriangle> triangles;
    std::vector<ScreenLabel> labels;
};

}  // namespace engine
