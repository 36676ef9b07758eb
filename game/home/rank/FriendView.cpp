/*
 * Reads the view's one field, the RankBody image, and registers the component under its own name.
 */
#include "game/home/rank/FriendView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/graphics/Image.h"
#include "game/home/common/HomeUi.h"

namespace game {

void FriendView::ReadFields(const engine::FieldReader& f) {
    RankBody = HomeUi::Comp<engine::ui::Image>(f, "RankBody");
}

VANDRA_REGISTER_COMPONENT(FriendView, "FriendView")

}  // namespace game
