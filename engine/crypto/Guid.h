#pragma once
#include <string>

namespace engine {

// Random (version 4) GUIDs from the system's secure random source, lower case.
class Guid {
public:
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (36 characters, y one of 8 9 a b).
    static std::string NewText();
    // The same without hyphens (32 characters).
    static std::string NewCompact();
};

}  // namespace engine
