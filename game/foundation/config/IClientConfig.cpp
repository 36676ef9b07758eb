#include "game/foundation/config/IClientConfig.h"

namespace game {

bool IClientConfig::setTextAsset(const std::string& txt, std::string* error) {
    engine::Json content;
    try {
        content = engine::Json::parse(txt);
    } catch (const engine::Json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return setJson(content, error);
}

bool IClientConfig::setJson(const engine::Json& content, std::string* error) {
    std::string reason;
    if (fill(content, reason)) return true;
    if (error) *error = reason;
    return false;
}

}  // namespace game
