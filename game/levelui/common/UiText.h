#pragma once
#include <cstdint>
#include <string>

namespace game {

// Text fills shared by the level interface.
struct UiText {
    // Every "$" in text replaced by the decimal value.
    static std::string ReplaceDollar(const std::string& text, int32_t value);
    // The mechanic text with "$" replaced by the kind's configured count; a kind without its mechanism row
    // keeps the text as written (logged), so a missing row never stops the dialog.
    static std::string MechanismText(const std::string& text, int32_t kind);
};

}  // namespace game
