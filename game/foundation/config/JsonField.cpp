/*
 * Turns single JSON values into typed fields and raises ConfigReadError for a value that does not
 * fit. The Convert overloads here accept some looser spellings, such as a whole number held in
 * text, and check the range before narrowing. They assign the output after their checks, so a
 * refused value leaves the field as it was. Expected words the error and shows a short start of
 * the offending value.
 */
#include "game/foundation/config/JsonField.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

// from_chars takes no leading plus, so it is skipped first. Requiring end == last refuses trailing
// characters: "12a" and "12 " both fail.
bool ParseWhole(const std::string& text, int64_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

bool ParseReal(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

// A cut may split a character; the broken end is shown as a replacement mark.
std::string Quoted(const std::string& text, size_t limit) {
    return engine::Json(text.substr(0, limit)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

bool FitsInt32(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

std::string JsonField::Expected(const char* what, const engine::Json& value) {
    std::string shown;
    Preview(value, shown, kPreviewChars);
    // A 50-character preview keeps its first 37 characters plus three dots, 40 in all.
    if (shown.size() > kPreviewChars) shown = shown.substr(0, kPreviewChars - 3) + "...";
    return std::string("expected ") + what + ", got " + value.type_name() + " " + shown;
}

void JsonField::Preview(const engine::Json& value, std::string& out, size_t limit) {
    // Stops as soon as the text is long enough, so a huge or deep value costs no more than its start.
    if (out.size() > limit) return;
    if (value.is_array() || value.is_object()) {
        const bool isObject = value.is_object();
        // Each nesting level adds at least this one bracket, so with a limit of 40 the descent
        // ends after about 41 levels.
        out += isObject ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (isObject) out += Quoted(it.key(), limit) + ':';
            Preview(it.value(), out, limit);
        }
        out += isObject ? '}' : ']';
    } else if (value.is_string()) {
        out += Quoted(value.get_ref<const std::string&>(), limit);
    } else {
        out += value.dump();
    }
}

void JsonField::Convert(const engine::Json& value, int32_t& out) {
    int64_t whole = 0;
    // The library counts unsigned values as integers too, so they are excluded here and
    // range-checked in the next branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        whole = value.get<int64_t>();
    } else if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        // Compared before the cast, because a value above the int64_t maximum would turn negative
        // and could then pass as small.
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw ConfigReadError(Expected("a 32-bit integer", value));
        whole = static_cast<int64_t>(u);
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // 3.0 passes and 3.5 fails. The range is tested on the double, since converting an
        // out-of-range real to an integer is undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int32_t>::min() ||
            d > std::numeric_limits<int32_t>::max())
            throw ConfigReadError(Expected("a 32-bit integer", value));
        whole = static_cast<int64_t>(d);
    } else if (value.is_string()) {
        if (!ParseWhole(value.get_ref<const std::string&>(), whole))
            throw ConfigReadError(Expected("a 32-bit integer", value));
    } else {
        throw ConfigReadError(Expected("a 32-bit integer", value));
    }
    // Catches signed and text values that fit 64 bits but not 32, such as "3000000000".
    if (!FitsInt32(whole)) throw ConfigReadError(Expected("a 32-bit integer", value));
    out = static_cast<int32_t>(whole);
}

void JsonField::Convert(const engine::Json& value, float& out) {
    double d = 0;
    if (value.is_number()) {
        d = value.get<double>();
    } else if (!value.is_string() || !ParseReal(value.get_ref<const std::string&>(), d)) {
        throw ConfigReadError(Expected("a number", value));
    }
    // from_chars also reads "inf" and "nan", which isfinite stops; 1e39 is finite as a double but
    // beyond the float range.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw ConfigReadError(Expected("a 32-bit float", value));
    out = static_cast<float>(d);
}

void JsonField::Convert(const engine::Json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
    } else if (value.is_number()) {
        out = value.get<double>() != 0.0;
    } else {
        throw ConfigReadError(Expected("true or false", value));
    }
}

void JsonField::Convert(const engine::Json& value, std::string& out) {
    if (!value.is_string()) throw ConfigReadError(Expected("a text", value));
    out = value.get<std::string>();
}

void JsonField::Convert(const engine::Json& value, glm::vec3& out) {
    if (!value.is_object()) throw ConfigReadError(Expected("an object with x, y and z", value));
    // Starting from zero means a missing axis reads as 0, not as the field's earlier value:
    // {"x":1,"z":2} gives (1, 0, 2).
    glm::vec3 p(0.f);
    Read(value, "x", p.x);
    Read(value, "y", p.y);
    Read(value, "z", p.z);
    out = p;
}

}  // namespace game
