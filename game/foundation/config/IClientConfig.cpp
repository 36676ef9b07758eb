/*
 * Parses the text once and hands the tree to the table's own fill, copying the reason out only
 * when the caller passed an error pointer.
 */
#include "game/foundation/config/IClientConfig.h"

#include "engine/core/JsonReader.h"

namespace game {

bool IClientConfig::setTextAsset(const std::string& txt, std::string* error) {
    auto content = engine::JsonReader::Parse(txt, error);
    if (!content) return false;
    return setJson(*content, error);
}

bool IClientConfig::setJson(const engine::Json& content, std::string* error) {
    std::string reason;
    if (fill(content, reason)) return true;
    if (error) *error = reason;
    return false;
}

}  // namespace game
