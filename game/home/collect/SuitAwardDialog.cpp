/*
 * Previews a suit together with its collection award and lets the player claim that award. onShow
 * keeps the suit and award ids, which OnGetAwardBtn uses later, and ShowState sets the button and
 * hint from the player record both on opening and after a claim.
 */
#include "game/home/collect/SuitAwardDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/common/HomeUi.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/player/model/UserModel.h"

namespace game {

void SuitAwardDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    clothFigure = HomeUi::Comp<ClothFigureShow>(f, "clothFigure");
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
    tipLab = f.Object("tipLab");
    getBtn = f.Object("getBtn");
    btnClose = f.Object("btnClose");
}

void SuitAwardDialog::Awake() {
    HomeUi::OnClick(getBtn.get(), this, [this] { OnGetAwardBtn(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void SuitAwardDialog::onShow(std::any params) {
    BaseView::onShow(params);
    suitId = GetParameter<int32_t>().value_or(0);
    auto& cm = ConfigManager::Ins();
    auto suit = cm.getSuitCfgById(suitId);
    // An unknown suit gives award 0; name and state are still drawn, but the figure is left
    // unchanged.
    collectAward = suit ? suit->collectAward : 0;
    auto award = cm.getAwardById(collectAward);
    HomeUi::SetText(nameLab.get(), award ? award->name : "");
    ShowState();
    if (!clothFigure || !suit) return;
    // The suit, then the award put on by part: an award that is itself a piece (a dance) is worn too.
    std::vector<int32_t> worn = suit->param;
    // Goes last so that, by part, the award takes the place of a suit piece. With suit pieces 11
    // and 12 and award param 30, the list is 11, 12, 30.
    if (award) worn.push_back(award->param);
    clothFigure->wearClothes(worn);
}

void SuitAwardDialog::ShowState() {
    const int32_t state = UserModel::Ins().GetCollectSuitState(suitId);
    // State 1 shows the button and state 0 the hint; in any other state, such as after a claim,
    // both are hidden.
    HomeUi::Show(getBtn.get(), state == 1);
    HomeUi::Show(tipLab.get(), state == 0);
}

void SuitAwardDialog::OnGetAwardBtn() {
    // The record is asked again at the tap, so the award is claimed only while it is really due,
    // whatever the button shows.
    if (UserModel::Ins().GetCollectSuitState(suitId) != 1) return;
    UserModel::Ins().ReceiveColletSuitAward(suitId, collectAward);
    ShowState();
    GameHelper::ShowAwardDialog(std::vector<int32_t>{collectAward}, nullptr);
}

VANDRA_REGISTER_COMPONENT(SuitAwardDialog, "SuitAwardDialog")

}  // namespace game
