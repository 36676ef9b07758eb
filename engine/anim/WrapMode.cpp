/*
 * Wrap modes convert to and from exact, case-sensitive names, and what ToString writes for an
 * enumerator reads back as the same mode.
 */
#include "engine/anim/WrapMode.h"

namespace engine {

WrapMode WrapModeFromText(const std::string& text, WrapMode fallback) {
    if (text == "Default") return WrapMode::Default;
    if (text == "Once") return WrapMode::Once;
    if (text == "Loop") return WrapMode::Loop;
    if (text == "Clamp") return WrapMode::Clamp;
    return fallback;
}

const char* ToString(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default:
            return "Default";
        case WrapMode::Once:
            return "Once";
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::Clamp:
            return "Clamp";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Default";
}

}  // namespace engine
