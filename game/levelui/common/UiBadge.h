#pragma once
#include <string>

namespace engine::ui {
class Image;
}

namespace game {

// Icons without a packaged picture are drawn as coloured badges; a badge's label (a text below the image,
// when the template gives one) carries the item's short name.
struct UiBadge {
    static void SetLabel(engine::ui::Image* icon, const std::string& text);
};

}  // namespace game
