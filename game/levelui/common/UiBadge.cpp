/*
 * Searches under the icon's object on each call, caching nothing; a missing icon or label makes
 * the call do nothing.
 */
#include "game/levelui/common/UiBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace game {

void UiBadge::SetLabel(engine::ui::Image* icon, const std::string& text) {
    if (!icon) return;
    if (auto* label = icon->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) label->setText(text);
}

}  // namespace game
