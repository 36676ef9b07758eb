#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphics/TextRun.h"

namespace engine::ui {

// Colour tags in label text: <color=#RRGGBB>...</color> (also #RRGGBBAA, quoted or not), nestable.
// A tag that does not parse, or a closing tag with nothing open, stays in the text as written; a tag left open
// colours the rest of the text.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, const Vec4& baseColor);
    // The text as drawn, tags removed.
    static std::string Strip(const std::string& text);
};

}  // namespace engine::ui
