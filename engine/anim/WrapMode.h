#pragma once
#include <string>

namespace engine {

// What a clip does at its end. Default defers to the clip's own mode; a clip without one plays Once.
// Once stops on its last pose, Loop starts over, Clamp holds its last pose and plays on until replaced.
enum class WrapMode { Default, Once, Loop, Clamp };

// "Default", "Once", "Loop", "Clamp" (case as written); anything else gives fallback.
WrapMode WrapModeFromText(const std::string& text, WrapMode fallback);
const char* ToString(WrapMode mode);

}  // namespace engine
