#pragma once

namespace tavik {

// Strengths of a short vibration.
struct SdkConst {
    static constexpr const char* VibrateHeavy = "heavy";
    static constexpr const char* VibrateMedium = "medium";
    static constexpr const char* VibrateLight = "light";
};

}  // namespace tavik
