/*
 * Keeps the button's mark in step with the player's tickets, on each enable and after each attempt
 * to spend one. _isNoAd only holds what the last refresh found, so use() goes to the inventory
 * again.
 */
#include "game/levelui/dialog/NoAdUI.h"

#include "engine/core/ComponentRegistry.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

int32_t NoAdUI::TicketId() {
    auto row = ConfigManager::Ins().noAdAwardConf();
    return row ? row->param : 0;
}

void NoAdUI::freshState() {
    const int32_t id = TicketId();
    // An id of 0 stops here and never reaches the inventory.
    _isNoAd = id > 0 && UserModel::Ins().getItem(id) >= 1;
    UiFields::Show(videoImg, !_isNoAd);
    UiFields::Show(noVideoImg, _isNoAd);
}

bool NoAdUI::use() {
    const int32_t id = TicketId();
    const bool spent = id > 0 && UserModel::Ins().costItem(id, 1);
    // Refreshed after a failed spend too, so that a stale mark corrects itself.
    freshState();
    return spent;
}

void NoAdUI::OnEnable() { freshState(); }

void NoAdUI::ReadFields(const engine::FieldReader& f) {
    videoImg = UiFields::Obj(f, "videoImg");
    noVideoImg = UiFields::Obj(f, "noVideoImg");
}

VANDRA_REGISTER_COMPONENT(NoAdUI, "NoAdUI")

}  // namespace game
