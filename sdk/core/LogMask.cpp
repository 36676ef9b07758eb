#include "sdk/core/LogMask.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/SafeJson.h"

namespace tavik {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

engine::Json Mask(const engine::Json& v, int depth) {
    if (depth > 8) return "...";
    if (v.is_string()) return LogMask::Cut(v.get<std::string>());
    if (v.is_array()) {
        engine::Json out = engine::Json::array();
        size_t n = 0;
        for (const auto& e : v) {
            if (n++ == LogMask::kMaxItems) {
                out.push_back("...(" + std::to_string(v.size()) + " items)");
                break;
            }
            out.push_back(Mask(e, depth + 1));
        }
        return out;
    }
    if (v.is_object()) {
        engine::Json out = engine::Json::object();
        size_t n = 0;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (n++ == LogMask::kMaxItems) {
                out["..."] = std::to_string(v.size()) + " keys";
                break;
            }
            const bool secret =
                LogMask::IsSecretKey(it.key()) && !(Lower(it.key()) == "code" && it->is_number());
            out[it.key()] = secret ? engine::Json("***") : Mask(*it, depth + 1);
        }
        return out;
    }
    return v;
}

}  // namespace

bool LogMask::IsSecretKey(const std::string& key) {
    const std::string k = Lower(key);
    return k == "token" || k == "code" || k == "device_id" || k == "authorization" || k == "krtaappkey";
}

engine::Json LogMask::Json(const engine::Json& value) { return Mask(value, 0); }

std::string LogMask::Text(const std::string& body) {
    try {
        return Mask(SafeJson::Parse(body), 0).dump();
    } catch (...) {
        return Cut(body, 200);
    }
}

std::string LogMask::Cut(const std::string& text, size_t max) {
    if (text.size() <= max) return text;
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // whole UTF-8 characters
    return text.substr(0, end) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace tavik
