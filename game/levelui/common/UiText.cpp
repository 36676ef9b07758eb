/*
 * Fills "$" marks with numbers. MechanismText looks for a "$" before it asks the config, so plain
 * text needs no mechanism row and logs nothing.
 */
#include "game/levelui/common/UiText.h"

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"

namespace game {

std::string UiText::ReplaceDollar(const std::string& text, int32_t value) {
    const std::string number = std::to_string(value);
    std::string out;
    out.reserve(text.size());
    // Inserted digits are not scanned again: "$ of $" with 3 gives "3 of 3". Going byte by byte
    // leaves UTF-8 text whole, as no multi-byte character contains the "$" byte.
    for (char c : text) {
        if (c == '$')
            out += number;
        else
            out += c;
    }
    return out;
}

std::string UiText::MechanismText(const std::string& text, int32_t kind) {
    if (text.find('$') == std::string::npos) return text;
    auto row = ConfigManager::Ins().MovableTypeCfg(kind);
    if (!row) {
        engine::Log::Warning("机制配置缺失: " + std::to_string(kind));
        return text;
    }
    return ReplaceDollar(text, row->typeValue);
}

}  // namespace game
