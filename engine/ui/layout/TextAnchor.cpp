/*
 * Converts a text anchor to alignment fractions, to its name, and back from JSON given as a number
 * or a name. All of it relies on the enum values running row by row from the upper left, three to
 * a row, in the order of kNames.
 */
#include "engine/ui/layout/TextAnchor.h"

#include <array>

namespace engine::ui {
namespace {
constexpr std::array<const char*, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
}

Vec2 AlignmentFactors(TextAnchor a) {
    int i = static_cast<int>(a);
    // The remainder picks the column and the quotient the row, counted downwards: LowerCenter is
    // 7, giving (0.5, 1).
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

const char* ToString(TextAnchor a) { return kNames[static_cast<size_t>(a)]; }

TextAnchor TextAnchorFromJson(const Json& j, TextAnchor fallback) {
    if (j.is_number_integer()) {
        int i = j.get<int>();
        // Numbers outside 0 to 8 yield the fallback, as do unknown names, which must match
        // exactly.
        return i >= 0 && i < 9 ? static_cast<TextAnchor>(i) : fallback;
    }
    if (j.is_string())
        for (size_t i = 0; i < kNames.size(); ++i)
            if (j.get<std::string>() == kNames[i]) return static_cast<TextAnchor>(i);
    return fallback;
}

}  // namespace engine::ui
