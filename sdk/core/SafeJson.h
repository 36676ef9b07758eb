#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/ErrorInfo.h"

namespace tavik {

// Reading outside JSON (server replies, stored values): nesting is capped, and every field read checks its
// type. A failure is an ErrorInfo with code -1, so request handlers turn it into a fail callback.
class SafeJson {
  public:
    static constexpr int kMaxDepth = 64;

    static engine::Json Parse(const std::string& text);
    // An object, or a failure naming what was expected.
    static engine::Json ParseObject(const std::string& text, const std::string& what);

    // A field absent or null gives nullopt; present with another type fails.
    static std::optional<std::string> Text(const engine::Json& obj, const std::string& key);
    static std::optional<int64_t> Int(const engine::Json& obj, const std::string& key);
    static std::optional<int32_t> Int32(const engine::Json& obj, const std::string& key);
    static std::optional<bool> Bool(const engine::Json& obj, const std::string& key);
    // An object or absent; anything else fails.
    static const engine::Json* Object(const engine::Json& obj, const std::string& key);
    static const engine::Json* Array(const engine::Json& obj, const std::string& key);

    static ErrorInfo TypeError(const std::string& key, const std::string& expected);
};

}  // namespace tavik
