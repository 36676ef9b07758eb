#pragma once
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/core/Logger.h"

namespace tavik {

// Conversions that never throw: a failure is logged and answers "{}" or the type's default.
class JSONUtil {
  public:
    static std::string SerializeToJson(const std::optional<engine::Json>& obj);

    template <class T>
    static T DeserializeFromJson(const std::optional<std::string>& json) {
        if (!json || json->empty()) return T{};
        try {
            return engine::Json::parse(*json).get<T>();
        } catch (const std::exception& e) {
            Logger::Error(std::string("JSON反序列化失败: ") + e.what() + ", json: " + *json);
            return T{};
        }
    }
};

}  // namespace tavik
