#pragma once
#include <string>

namespace engine::ui {

// Text counted in characters (code points) rather than bytes, so limits never cut a character in half.
class Utf8 {
  public:
    // Well-formed UTF-8: malformed bytes are dropped.
    static std::string Sanitize(const std::string& s);
    // The code points of the text; malformed bytes are dropped.
    static std::u32string CodePoints(const std::string& s);
    // Characters in well-formed text.
    static size_t Length(const std::string& s);
    // The first n characters of well-formed text.
    static std::string Truncate(const std::string& s, size_t n);
    // Well-formed text without its last character.
    static std::string DropLast(const std::string& s);
};

}  // namespace engine::ui
