/*
 * Runs a gift pop-up whose collect button either claims the award or just closes the window, as
 * _hasAward decides. onShow takes the award id from the public config and OnBtnCollect claims that
 * same id, so a claim relies on onShow having run.
 */
#include "game/home/gift/CollectGiftDialog.h"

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

// ---- collect gift ----

void CollectGiftDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    btnReceive = f.Object("btnReceive");
    btnHasReceive = f.Object("btnHasReceive");
    imgAward = HomeUi::Comp<engine::ui::Image>(f, "imgAward");
    btnCollect = f.Object("btnCollect");
    btnClose = f.Object("btnClose");
}

void CollectGiftDialog::Awake() {
    HomeUi::OnClick(btnCollect.get(), this, [this] { OnBtnCollect(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void CollectGiftDialog::onShow(std::any params) {
    BaseView::onShow(params);
    ReportManager::Ins().check_dailog_ui("check_collet");
    auto pub = ConfigManager::Ins().publicData();
    // Without the public config the id is 0. If no award row is found, the picture stays as it
    // was.
    _awardId = pub ? pub->colletAward : 0;
    if (auto award = ConfigManager::Ins().getAwardById(_awardId))
        GameHelper::LoadImage(imgAward.get(),
                              engine::FormatText("Assets/Res/animal/{0}.png", {std::to_string(award->param)}),
                              true);
    // Both marks are hidden again, so a claim from an earlier showing leaves no trace.
    HomeUi::Show(btnReceive.get(), false);
    HomeUi::Show(btnHasReceive.get(), false);
}

void CollectGiftDialog::OnBtnCollect() {
    if (!_hasAward) {
        hide();
        return;
    }
    UserModel::Ins().GetAddMiniProgramAward(_awardId);
    HomeUi::Show(btnReceive.get(), false);
    HomeUi::Show(btnHasReceive.get(), true);
    // With the flag cleared, another press closes the pop-up and does not claim again.
    _hasAward = false;
    ReportManager::Ins().ReportEvent("collet_done");
}

void CollectGiftDialog::Init() {
    // Any value but 1 leaves the marks alone. onShow hides both, so a mark set here lasts only
    // until the next showing.
    if (UserModel::Ins().addMiniProgramAward() != 1) return;
    HomeUi::Show(btnReceive.get(), false);
    HomeUi::Show(btnHasReceive.get(), true);
}

VANDRA_REGISTER_COMPONENT(CollectGiftDialog, "CollectGiftDialog")

}  // namespace game
