/*
 * Hands JSON parsing, writing and UTF-8 checks to engine::JsonText, and adds plain number texts,
 * blank trimming and a strict reader for real numbers.
 */
#include "game/foundation/common/storage/StoreJson.h"

#include <array>

#include "engine/storage/JsonText.h"

namespace game {
namespace {

template <class F>
std::string ShortestText(F v) {
    // The shortest form of a double takes at most 24 characters, so to_chars can't run out of room
    // and r.ec isn't tested. 60.0 gives 60.
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

}  // namespace

std::string_view StoreJson::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    size_t b = text.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(blanks);
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(b, e - b + 1);
}

std::string StoreJson::NumberText(float v) { return ShortestText(v); }
std::string StoreJson::NumberText(double v) { return ShortestText(v); }

void StoreJson::WriteFloat(float v, std::string& out) { out += engine::JsonText::FloatText(v); }
void StoreJson::WriteDouble(double v, std::string& out) { out += engine::JsonText::DoubleText(v); }

bool StoreJson::IsValidUtf8(std::string_view text) { return engine::JsonText::IsValidUtf8(text); }

bool StoreJson::WriteString(std::string_view text, std::string& out, std::string* error) {
    return engine::JsonText::WriteString(text, out, error);
}

bool StoreJson::Write(const engine::Json& value, std::string& out, std::string* error) {
    // JSON keeps only doubles; one that is exactly a float came from a float and is written as that float.
    return engine::JsonText::Write(value, out, engine::JsonText::Reals::Float32, error);
}

std::optional<double> StoreJson::ParseReal(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so +1.5 would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double out = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: 1.5x stops at the x and 1e999 is out of range, so both give
    // nullopt. from_chars does accept inf and nan, so the result may be non-finite.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

std::optional<engine::Json> StoreJson::Parse(std::string_view text, std::string* error) {
    return engine::JsonText::Parse(text, error);
}

}  // namespace game
