#pragma once
#include <string>

#include "engine/core/Transform.h"

namespace engine::ui {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Vec4 color;
    // The colour came from a tag rather than the label's own colour.
    bool tagged = false;
    bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
