/*
 * Drives the game-club award dialog through one flag, _hasAward, which picks between the join look
 * and the claim look. Showing the dialog draws the button from the flag as it stands.
 * CheckGameClubState works the flag out from the player's record or the platform's data and draws
 * again. A claim goes through only while the flag is set.
 */
#include "game/home/gift/GameClubDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/platform/WxPrivacyMng.h"
#include "game/home/common/HomeUi.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void GameClubDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    button = f.Object("button");
    goTip = f.Object("goTip");
    imgJoin = f.Object("imgJoin");
    imgReceive = f.Object("imgReceive");
    awardCon = f.Object("awardCon");
    grayAward = f.Object("grayAward");
    btnClose = f.Object("btnClose");
}

void GameClubDialog::Awake() {
    HomeUi::OnClick(button.get(), this, [this] { OnBtnOperate(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void GameClubDialog::onShow(std::any params) {
    BaseView::onShow(params);
    shown_ = true;
    ReportManager::Ins().check_dailog_ui("check_gamecircle");
    HomeUi::Show(button.get(), false);
    SetButtonState();
    HomeUi::Show(grayAward.get(), UserModel::Ins().gameClubAward() == 1);
}

void GameClubDialog::SetButtonState() {
    HomeUi::Show(button.get(), true);
    HomeUi::Show(grayAward.get(), UserModel::Ins().gameClubAward() == 1);
    HomeUi::Show(imgJoin.get(), !_hasAward);
    HomeUi::Show(imgReceive.get(), _hasAward);
    // Only the join look announces the button. The dialog may be closed or destroyed within that
    // second, so the callback checks the Ref and the active state before it sends the transform's
    // address.
    if (_hasAward) return;
    engine::Ref<GameClubDialog> self(this);
    engine::DelayedCall(1.f, [self] {
        if (self && self->gameObject()->activeInHierarchy() && self->button)
            EventMng::dispatchEvent(EventCode::SetGameClubBtn, &self->button->transform());
    });
}

void GameClubDialog::CheckGameClubState() {
    UserModel& um = UserModel::Ins();
    // With either value at 1 the platform is not asked.
    if (um.gameClubAward() == 1 || um.isGameClubFirst() == 1) {
        _hasAward = false;
        SetButtonState();
        return;
    }
    auto data = WxPrivacyMng::Instance().GetGameClubDataAsync();
    engine::Ref<GameClubDialog> self(this);
    data.OnComplete(
        [self](const auto& result) {
            if (!self) return;
            // A failed call, a null payload, an empty list and a first value of 0 or less all
            // count as no award; the tests run in this order so that each dereference is valid.
            self->_hasAward =
                result && *result && !(*result)->dataList.empty() && (*result)->dataList[0].value > 0;
            self->SetButtonState();
        },
        this);
}

void GameClubDialog::OnBtnOperate() {
    if (!_hasAward) return;
    // One count of 1 is passed for each id, so the two lists must keep the same length.
    const std::vector<int32_t> ids{601, 701};
    GameHelper::ShowAwardDialog(ids, nullptr);
    UserModel::Ins().ReceiveGameClubAward(ids, std::vector<int32_t>{1, 1});
    HomeUi::Show(button.get(), false);
    HomeUi::Show(goTip.get(), false);
}

void GameClubDialog::OnDisable() {
    // A dialog disabled before its first onShow sends nothing.
    if (shown_) EventMng::dispatchEvent(EventCode::SetGameClubBtn);
}

VANDRA_REGISTER_COMPONENT(GameClubDialog, "GameClubDialog")

}  // namespace game
