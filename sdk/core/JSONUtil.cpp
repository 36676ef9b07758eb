#include "sdk/core/JSONUtil.h"

namespace tavik {

std::string JSONUtil::SerializeToJson(const std::optional<engine::Json>& obj) {
    if (!obj) return "{}";
    try {
        return obj->dump();
    } catch (const std::exception& e) {
        Logger::Warn(std::string("序列化失败：") + e.what());
        return "{}";
    }
}

}  // namespace tavik
