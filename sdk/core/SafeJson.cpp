#include "sdk/core/SafeJson.h"

#include <limits>

namespace tavik {
namespace {

struct TooDeep {};

const engine::Json* Field(const engine::Json& obj, const std::string& key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

ErrorInfo SafeJson::TypeError(const std::string& key, const std::string& expected) {
    return ErrorInfo(-1, "数据格式错误: " + key + " 应为 " + expected);
}

engine::Json SafeJson::Parse(const std::string& text) {
    engine::Json::parser_callback_t cap = [](int depth, engine::Json::parse_event_t, engine::Json&) {
        if (depth >= kMaxDepth) throw TooDeep{};  // depth counts from 0 at the outer value
        return true;
    };
    try {
        return engine::Json::parse(text, cap);
    } catch (const TooDeep&) {
        throw ErrorInfo(-1, "数据格式错误: 嵌套过深");
    } catch (const std::exception& e) {
        throw ErrorInfo(-1, std::string("数据格式错误: ") + e.what());
    }
}

engine::Json SafeJson::ParseObject(const std::string& text, const std::string& what) {
    auto j = Parse(text);
    if (!j.is_object()) throw TypeError(what, "object");
    return j;
}

std::optional<std::string> SafeJson::Text(const engine::Json& obj, const std::string& key) {
    const auto* f = Field(obj, key);
    if (!f) return std::nullopt;
    if (!f->is_string()) throw TypeError(key, "string");
    return f->get<std::string>();
}

std::optional<int64_t> SafeJson::Int(const engine::Json& obj, const std::string& key) {
    const auto* f = Field(obj, key);
    if (!f) return std::nullopt;
    if (f->is_number_unsigned()) {
        auto u = f->get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) throw TypeError(key, "int64");
        return static_cast<int64_t>(u);
    }
    if (!f->is_number_integer()) throw TypeError(key, "integer");
    return f->get<int64_t>();
}

std::optional<int32_t> SafeJson::Int32(const engine::Json& obj, const std::string& key) {
    auto v = Int(obj, key);
    if (!v) return std::nullopt;
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        throw TypeError(key, "int32");
    return static_cast<int32_t>(*v);
}

std::optional<bool> SafeJson::Bool(const engine::Json& obj, const std::string& key) {
    const auto* f = Field(obj, key);
    if (!f) return std::nullopt;
    if (!f->is_boolean()) throw TypeError(key, "bool");
    return f->get<bool>();
}

const engine::Json* SafeJson::Object(const engine::Json& obj, const std::string& key) {
    const auto* f = Field(obj, key);
    if (f && !f->is_object()) throw TypeError(key, "object");
    return f;
}

const engine::Json* SafeJson::Array(const engine::Json& obj, const std::string& key) {
    const auto* f = Field(obj, key);
    if (f && !f->is_array()) throw TypeError(key, "array");
    return f;
}

}  // namespace tavik
