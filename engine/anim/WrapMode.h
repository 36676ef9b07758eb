#pragma once
#include <string>

namespace engine {

// What a clip does at its end. Default defers to the clip's own mode; a clip without one plays Once.
enum class WrapMode { Default, Once, Loop };

// "Default", "Once", "Loop" (case as written); anything else gives fallback.
WrapMode WrapModeFromText(const std::string& text, WrapMode fallback);
const char* ToString(WrapMode mode);

}  // namespace engine
