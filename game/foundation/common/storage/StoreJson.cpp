#include "game/foundation/common/storage/StoreJson.h"

#include <array>

namespace game {
namespace {

template <class F>
std::string ShortestText(F v) {
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

bool LooksIntegral(const std::string& text) {
    return text.find_first_of(".eE") == std::string::npos;
}

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

}  // namespace

std::string_view StoreJson::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    size_t b = text.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(blanks);
    return text.substr(b, e - b + 1);
}

std::string StoreJson::NumberText(float v) { return ShortestText(v); }
std::string StoreJson::NumberText(double v) { return ShortestText(v); }

void StoreJson::WriteFloat(float v, std::string& out) {
    std::string t = ShortestText(v);
    if (LooksIntegral(t)) t += ".0";
    out += t;
}

void StoreJson::WriteDouble(double v, std::string& out) {
    std::string t = ShortestText(v);
    if (LooksIntegral(t)) t += ".0";
    out += t;
}

bool StoreJson::IsValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(len) > n) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

bool StoreJson::WriteString(std::string_view text, std::string& out, std::string* error) {
    if (!IsValidUtf8(text)) {
        Fail(error, "text is not UTF-8");
        return false;
    }
    out += '"';
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return true;
}

bool StoreJson::Write(const engine::Json& value, std::string& out, std::string* error) {
    const size_t mark = out.size();
    auto fail = [&](std::string reason) {
        out.resize(mark);
        Fail(error, std::move(reason));
        return false;
    };
    using T = engine::Json::value_t;
    switch (value.type()) {
        case T::null: out += "null"; return true;
        case T::boolean: out += value.get<bool>() ? "true" : "false"; return true;
        case T::number_integer: out += std::to_string(value.get<int64_t>()); return true;
        case T::number_unsigned: out += std::to_string(value.get<uint64_t>()); return true;
        case T::number_float: {
            const double d = value.get<double>();
            if (!std::isfinite(d)) return fail("number is not finite");
            // JSON keeps only doubles; a double that is exactly a float came from one, so it is
            // written as that float.
            if (std::fabs(d) <= std::numeric_limits<float>::max() && static_cast<double>(static_cast<float>(d)) == d)
                WriteFloat(static_cast<float>(d), out);
            else
                WriteDouble(d, out);
            return true;
        }
        case T::string:
            if (!WriteString(value.get_ref<const std::string&>(), out, error)) return fail(error ? *error : "");
            return true;
        case T::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                if (!Write(item, out, error)) return fail(error ? *error : "");
            }
            out += ']';
            return true;
        }
        case T::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                if (!WriteString(it.key(), out, error) || (out += ':', !Write(it.value(), out, error)))
                    return fail(error ? *error : "");
            }
            out += '}';
            return true;
        }
        default: return fail("value has no JSON text");
    }
}

std::optional<double> StoreJson::ParseReal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double out = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

std::optional<engine::Json> StoreJson::Parse(std::string_view text, std::string* error) {
    try {
        return engine::Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Fail(error, e.what());
        return std::nullopt;
    }
}

}  // namespace game
