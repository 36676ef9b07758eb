#include "engine/anim/WrapMode.h"

namespace engine {

WrapMode WrapModeFromText(const std::string& text, WrapMode fallback) {
    if (text == "Default") return WrapMode::Default;
    if (text == "Once") return WrapMode::Once;
    if (text == "Loop") return WrapMode::Loop;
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
    }
    return "Default";
}

}  // namespace engine
