/*
 * Shows the user model's coin count in a text, redrawn on enabling and on each gold event. The
 * subscription lasts from Awake to OnDestroy, so disabling the object does not end it.
 */
#include "game/home/widgets/GoldUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/view/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

void GoldUI::ReadFields(const engine::FieldReader& f) {
    goldLab = UiFields::Comp<engine::ui::Text>(f, "goldLab");
}

void GoldUI::Awake() {
    // A text wired through the fields wins; otherwise the one on this same object is used, and
    // with neither Show does nothing.
    if (!goldLab) goldLab = GetComponent<engine::ui::Text>();
    EventMng::addEventListener(EventCode::UpdateGold, EventListenerDelegate(this, &GoldUI::OnUpdateGold));
}

void GoldUI::OnEnable() { Show(); }

void GoldUI::OnDestroy() {
    EventMng::removeEventListener(EventCode::UpdateGold, EventListenerDelegate(this, &GoldUI::OnUpdateGold));
}

void GoldUI::OnUpdateGold(const EventStruct& /*es*/) { Show(); }

void GoldUI::Show() {
    if (goldLab) goldLab->setText(std::to_string(UserModel::Ins().coin()));
}

VANDRA_REGISTER_COMPONENT(GoldUI, "GoldUI")

}  // namespace game
