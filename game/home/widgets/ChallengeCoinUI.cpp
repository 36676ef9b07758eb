/*
 * Keeps a coin text in step with the user model while the object is enabled. OnEnable finds the
 * text, subscribes and draws once; later events redraw through the same Show.
 */
#include "game/home/widgets/ChallengeCoinUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/player/model/UserModel.h"

namespace game {

void ChallengeCoinUI::OnEnable() {
    txtCoin = gameObject()->GetComponentInChildren<engine::ui::Text>();
    EventMng::addEventListener(EventCode::ChallengeCoin,
                               EventListenerDelegate(this, &ChallengeCoinUI::OnChallengeCoin));
    // No event arrives while the object is disabled, so the count may have changed since and is
    // read afresh here.
    Show();
}

void ChallengeCoinUI::OnDisable() {
    EventMng::removeEventListener(EventCode::ChallengeCoin,
                                  EventListenerDelegate(this, &ChallengeCoinUI::OnChallengeCoin));
}

void ChallengeCoinUI::OnChallengeCoin(const EventStruct& /*es*/) { Show(); }

void ChallengeCoinUI::Show() {
    if (txtCoin) txtCoin->setText(std::to_string(UserModel::Ins().challengeCoin()));
}

VANDRA_REGISTER_COMPONENT(ChallengeCoinUI, "ChallengeCoinUI")

}  // namespace game
