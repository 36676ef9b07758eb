/*
 * Reads UTF-8 in two ways. A strict decoder checks each sequence for the two functions that accept
 * malformed text, and drops whatever fails. The other three skip that check and count every byte
 * that is not a continuation byte, so pass their input through Sanitize first when its origin is
 * unknown.
 */
#include "engine/ui/widgets/Utf8.h"

#include <cstdint>

namespace engine::ui {
namespace {

// Length of the well-formed sequence starting at s[i], or 0; its code point in *point when asked.
size_t SequenceAt(const std::string& s, size_t i, uint32_t* point = nullptr) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = b(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
        if (point) *point = c;
        return 1;
    }
    // C0 and C1 could only start overlong two-byte forms, so the range opens at C2 and the
    // overlong test below needs no two-byte case.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E4 BD A0 goes 0x4, 0x13D, 0x4F60.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (point) *point = cp;
    return n;
}

}  // namespace

std::u32string Utf8::CodePoints(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        size_t n = SequenceAt(s, i, &cp);
        if (n == 0) {
            // Skips a single byte, so a good character right after a broken lead byte is kept.
            ++i;
            continue;
        }
        out.push_back(static_cast<char32_t>(cp));
        i += n;
    }
    return out;
}

std::string Utf8::Sanitize(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceAt(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        out.append(s, i, n);
        i += n;
    }
    return out;
}

size_t Utf8::Length(const std::string& s) {
    size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string Utf8::Truncate(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where character n + 1 starts, which keeps the trailing bytes of character n:
            // "a你b" with n = 2 is cut at byte 4.
            if (count == n) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

std::string Utf8::DropLast(const std::string& s) {
    if (s.empty()) return s;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return s.substr(0, i);
}

}  // namespace engine::ui
