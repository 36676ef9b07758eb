#pragma once
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/graphics/TextRun.h"

namespace engine {

// Pixels, origin upper left, y down (raster coordinates).
struct RasterRect {
    float x = 0.f;
    float y = 0.f;
    float w = 0.f;
    float h = 0.f;
    bool operator==(const RasterRect&) const = default;
};

struct RasterVertex {
    Vec2 position;
    Vec4 color;
    Vec2 uv;  // texture coordinates, v down
};

// A block of text to lay out in a box.
struct TextBlock {
    std::vector<ui::TextRun> runs;
    RasterRect box;
    float pixelSize = 30.f;
    // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
    Vec2 align{0.5f, 0.5f};
    // Lines break at the box's width.
    bool wrap = true;
    // Multiplies every run's colour (face colour, the groups' alpha).
    Vec4 tint{1.f};
    Vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    int outlinePixels = 0;
};

// One thing the interface draws, in draw order.
struct UiDrawItem {
    enum class Kind { Geometry, Text };
    Kind kind = Kind::Geometry;
    bool clipped = false;
    RasterRect clip;
    // Geometry: triangles, textured with a picture by address when one is named.
    std::vector<RasterVertex> vertices;
    std::vector<int> indices;
    std::string picture;
    bool gray = false;
    // Text.
    TextBlock text;
};

using UiDrawList = std::vector<UiDrawItem>;

}  // namespace engine
