/*
 * Turns a Json value into text by a recursive walk that appends to one string, and checks UTF-8 by
 * decoding it. Strings, both keys and values, pass through WriteString, which validates before it
 * escapes; reals go through RealText. The first failure stops the walk and travels up as false,
 * with its reason stored once by Fail. Parsing is handed on to JsonReader.
 */
#include "engine/storage/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// Shortest round-trip text, with ".0" when it would otherwise read back as an integer.
template <class T>
std::string RealText(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, ec == std::errc() ? end : buf);
    // "60" becomes "60.0", while "1e+20" already reads as a real. The n catches "inf" and "nan",
    // which must not get a ".0".
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

bool IsFloat32(double d) {
    // Tested first because converting a double beyond float's range is undefined behaviour. Then
    // 0.5 survives the round trip and passes, while the double 0.1 comes back changed and doesn't.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    return static_cast<double>(static_cast<float>(d)) == d;
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// On failure out may already hold part of the value, such as an opening bracket and some items, so
// callers pass a string they can throw away. The recursion goes as deep as the value is nested.
bool WriteValue(const Json& v, std::string& out, JsonText::Reals reals, std::string* error) {
    switch (v.type()) {
        case Json::value_t::null:
            out += "null";
            return true;
        case Json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            return true;
        case Json::value_t::number_integer: {
            // The longest 64-bit integers take 20 characters, sign included, so to_chars can't run
            // out of room and its error code isn't checked.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v.get<int64_t>());
            out.append(buf, r.ptr);
            return true;
        }
        // Kept apart from the signed case because values above 9223372036854775807 don't fit in
        // int64_t.
        case Json::value_t::number_unsigned: {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v.get<uint64_t>());
            out.append(buf, r.ptr);
            return true;
        }
        case Json::value_t::number_float: {
            double d = v.get<double>();
            if (!std::isfinite(d)) return Fail(error, "a real that is not finite has no JSON text");
            // 0.1f held as a double is 0.10000000149011612. Float32 mode finds that it is exactly
            // a float and writes "0.1"; Double mode writes all the digits.
            out += reals == JsonText::Reals::Float32 && IsFloat32(d)
                       ? JsonText::FloatText(static_cast<float>(d))
                       : JsonText::DoubleText(d);
            return true;
        }
        case Json::value_t::string:
            return JsonText::WriteString(v.get_ref<const std::string&>(), out, error);
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& item : v) {
                if (!first) out += ',';
                first = false;
                if (!WriteValue(item, out, reals, error)) return false;
            }
            out += ']';
            return true;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.items()) {
                if (!first) out += ',';
                first = false;
                if (!JsonText::WriteString(key, out, error)) return false;
                out += ':';
                if (!WriteValue(item, out, reals, error)) return false;
            }
            out += '}';
            return true;
        }
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    return Fail(error, "binary data has no JSON text");
}

}  // namespace

bool JsonText::Write(const Json& value, std::string& out, Reals reals, std::string* error) {
    // Built apart and appended only on success, which is what keeps the caller's out unchanged
    // after a failure.
    std::string text;
    if (!WriteValue(value, text, reals, error)) return false;
    out += text;
    return true;
}

std::optional<std::string> JsonText::ToText(const Json& value, Reals reals, std::string* error) {
    std::string text;
    if (!WriteValue(value, text, reals, error)) return std::nullopt;
    return text;
}

bool JsonText::WriteString(std::string_view text, std::string& out, std::string* error) {
    // Checked before the opening quote is added, so a refusal appends nothing.
    if (!IsValidUtf8(text)) return Fail(error, "text is not UTF-8");
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the c < 0x20 test and
        // index kHex out of bounds.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return true;
}

std::string JsonText::FloatText(float v) { return RealText(v); }
std::string JsonText::DoubleText(double v) { return RealText(v); }

bool JsonText::IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so the range begins at 0xC2 and
        // two-byte characters need no minimum check later.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;  // stray continuation byte, overlong lead or out of range
        }
        // A character cut off at the end is refused before its missing bytes are read; i < n keeps
        // the subtraction from wrapping.
        if (n - i < static_cast<size_t>(len)) return false;
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Refuses values that fit a shorter form, such as E0 80 80 (0), and those past the last
        // code point, such as F4 90 80 80 (0x110000).
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;  // surrogates are not characters
        i += len;
    }
    return true;
}

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error) {
    return JsonReader::Parse(text, error);
}

}  // namespace engine
