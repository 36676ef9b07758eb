#include "sdk/core/ToolUtil.h"

#include <vector>

namespace tavik {
namespace {

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = s.find('.', start);
        parts.push_back(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool IsDigits(const std::string& s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool ToolUtil::IsIOS(const std::function<std::string()>& askPlatform) {
    if (!_platform && askPlatform) {
        try {
            _platform = askPlatform();
        } catch (const std::exception&) {
            return false;
        }
    }
    return _platform && *_platform == "ios";
}

int ToolUtil::VersionCompare(const std::string& version1, const std::string& version2) {
    const auto a = Split(version1), b = Split(version2);
    const size_t n = a.size() > b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string x = i < a.size() ? a[i] : "0";
        const std::string y = i < b.size() ? b[i] : "0";
        if (x == y) continue;
        const std::string xs = x.empty() ? "0" : x, ys = y.empty() ? "0" : y;
        if (IsDigits(xs) && IsDigits(ys)) {
            const long long dx = std::stoll(xs), dy = std::stoll(ys);
            if (dx != dy) return dx < dy ? -1 : 1;
            continue;
        }
        const int c = xs.compare(ys);
        if (c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
}

engine::Json ToolUtil::Dictionary2JsonTree(const std::map<std::string, std::string>& data, engine::Json obj) {
    if (!obj.is_object()) obj = engine::Json::object();
    for (const auto& [k, v] : data) obj[k] = v;
    return obj;
}

std::map<std::string, engine::Json> ToolUtil::JsonTree2Dictionary(const engine::Json& obj,
                                                                  std::map<std::string, engine::Json> data) {
    if (!obj.is_object()) return data;
    for (const auto& [k, v] : obj.items()) data[k] = v;
    return data;
}

std::string ToolUtil::Dictionary2String(const std::optional<std::map<std::string, std::string>>& data) {
    if (!data) return {};
    std::string s = "{";
    for (const auto& [k, v] : *data) s += k + ": " + v + ",";
    return s + "}";
}

}  // namespace tavik
