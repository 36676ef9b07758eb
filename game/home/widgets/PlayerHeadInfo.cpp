/*
 * Fills the player's name and picture from the login record and opens the player card on a click.
 * Awake subscribes to the user info event and then calls the same handler once by hand, so the
 * widget has content before any event arrives; OnDestroy ends the subscription.
 */
#include "game/home/widgets/PlayerHeadInfo.h"

#include <any>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/ViewName.h"
#include "game/startup/Load.h"

namespace game {

void PlayerHeadInfo::ReadFields(const engine::FieldReader& f) {
    if (auto* o = f.Object("headIcon")) headIcon = o->GetComponent<engine::ui::Image>();
    if (auto* o = f.Object("nameLab")) nameLab = o->GetComponent<engine::ui::Text>();
}

void PlayerHeadInfo::Awake() {
    EventMng::addEventListener(EventCode::UpdateUserInfo, EventListenerDelegate(this, &PlayerHeadInfo::SetHead));
    // The button is optional: without one on this object the head is display only.
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick().AddListener([self = engine::Ref<PlayerHeadInfo>(this)] {
            if (self) self->ClickHead();
        });
    SetHead(EventStruct(EventCode::UpdateUserInfo, {}));
}

void PlayerHeadInfo::OnDestroy() {
    EventMng::removeEventListener(EventCode::UpdateUserInfo, EventListenerDelegate(this, &PlayerHeadInfo::SetHead));
}

void PlayerHeadInfo::SetHead(const EventStruct& /*es*/) {
    const auto& login = Load::loginData;
    // Name and picture fall back separately, so a record with a nickname but no avatar shows that
    // nickname beside the default head.
    if (nameLab) nameLab->setText(login && !login->nickname.empty() ? login->nickname : "我");
    if (login && !login->avatar.empty())
        GameHelper::LoadAvatar(headIcon.get(), login->avatar);
    else
        GameHelper::LoadImage(headIcon.get(),
                              engine::FormatText("Assets/Res/head/{0}.png", {std::to_string(kDefaultHead)}), false);
}

// Without a UI manager the click does nothing.
void PlayerHeadInfo::ClickHead() {
    if (UIManager* ui = UIManager::Instance())
        ui->OpenView(ViewName::PlayerCardDialog, ViewLayer::dialog, false, nullptr, std::any(), false);
}

VANDRA_REGISTER_COMPONENT(PlayerHeadInfo, "PlayerHeadInfo")

}  // namespace game
