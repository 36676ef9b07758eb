#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/graphics/TextRun.h"

namespace engine {

// Lines of coloured text broken to fit a width. Breaks fall at spaces, before and after each CJK character,
// and at '\n'; a word wider than the whole line stands alone on its line.
struct TextLayout {
    struct Segment {
        std::string text;
        Vec4 color;
        float x = 0.f;  // from the line's start
        float width = 0.f;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0.f;
    };
    std::vector<Line> lines;
    float width = 0.f;  // widest line

    // measure answers the drawn width of a piece of text. maxWidth <= 0 never breaks.
    static TextLayout Build(const std::vector<ui::TextRun>& runs, float maxWidth,
                            const std::function<float(const std::string&)>& measure);
};

}  // namespace engine
