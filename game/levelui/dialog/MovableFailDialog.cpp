/*
 * Shows why the level was lost and sells a revive. The ticket and the video both end in Revive,
 * which hides the dialog and passes the revive to the mode being played. Declining leads on to
 * FailDialog.
 */
#include "game/levelui/dialog/MovableFailDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/level/movable/MovableType.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/levelui/dialog/NoAdUI.h"

namespace game {

void MovableFailDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    int32_t kind = 0;
    // any_cast matches the exact type only, so the enum and the plain number need separate tests.
    // A parameter of neither type leaves the kind at 0.
    if (const auto* t = std::any_cast<MovableType>(&parameters))
        kind = static_cast<int32_t>(*t);
    else if (const auto* n = std::any_cast<int32_t>(&parameters))
        kind = *n;
    // The choice has two outcomes: each kind other than the farmer, a bomb as much as a countdown,
    // gets the explosion title and picture.
    const bool farmer = kind == static_cast<int32_t>(MovableType::Farmer);
    if (txtTitle) txtTitle->setText(farmer ? "被抓住啦" : "爆炸啦");
    UiFields::Show(objFarmer, farmer);
    UiFields::Show(objBomb, !farmer);
}

void MovableFailDialog::Revive() {
    hide();
    // The sheep challenge is revived by a direct call to the eat mode, the other modes by an
    // event.
    if (GameDataMng::Ins().IsChallengeSheep())
        EatModeSeam::Instance().MoveableRevive();
    else
        EventMng::dispatchEvent(EventCode::MovableRevive);
}

// use() stands last in the condition because it spends the ticket: it runs only if the widget
// exists and shows the ticket mark.
void MovableFailDialog::ClickRevive() {
    // A stale ticket mark (the ticket went meanwhile) falls back to the video instead of a free revive.
    if (adUI && adUI->isNoAd() && adUI->use()) {
        Revive();
        return;
    }
    // The dialog is hidden only by Revive, so it stays open until the request calls back.
    VideoRequest::Show("复活", this, [this] { Revive(); });
}

void MovableFailDialog::ClickClose() {
    hide();
    if (auto* ui = UIManager::Instance()) ui->OpenView("FailDialog", 2);
}

void MovableFailDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    txtTitle = UiFields::Comp<engine::ui::Text>(f, "txtTitle");
    objBomb = UiFields::Obj(f, "objBomb");
    objFarmer = UiFields::Obj(f, "objFarmer");
    adUI = UiFields::Comp<NoAdUI>(f, "adUI");
    UiFields::BindButtons(f, this, {{"ClickRevive", [this] { ClickRevive(); }}, {"ClickClose", [this] { ClickClose(); }}});
}

VANDRA_REGISTER_COMPONENT(MovableFailDialog, "MovableFailDialog")

}  // namespace game
