/*
 * Asks the server for the invited friends when shown, turns the reply into a count and lays out
 * one cell for each milestone in the config. The bar, the finish tip and the invite button follow
 * from the same count. Each cell then handles its own claim.
 */
#include "game/home/gift/InviteFriendDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/common/HomeUi.h"
#include "game/home/gift/InviteAwardItem.h"
#include "game/home/gift/InviteFriendVo.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "sdk/facade/Tavik.h"

namespace game {

void InviteFriendDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    awardsParent = f.Object("awardsParent");
    goFinishTip = f.Object("goFinishTip");
    btnInvite = f.Object("btnInvite");
    progressBar = HomeUi::Comp<engine::ui::Image>(f, "progressBar");
    awardItem = HomeUi::InlineTemplate(f, "awardItem", "InviteFriendDialog");
    btnClose = f.Object("btnClose");
}

void InviteFriendDialog::Awake() {
    HomeUi::OnClick(btnInvite.get(), this, [this] { OnBtnInvite(); });
    HomeUi::OnClick(btnClose.get(), this, [this] { hide(); });
}

void InviteFriendDialog::onShow(std::any params) {
    BaseView::onShow(params);
    tavik::InnerRequestParam param;
    param.router = "inviter/getList";
    // The reply can arrive after the dialog was destroyed, hence the Ref. A failed request is only
    // logged and leaves the cells as they are.
    engine::Ref<InviteFriendDialog> self(this);
    param.success = [self](const std::string& reply) {
        if (self) self->OnInviteList(reply);
    };
    param.fail = [](const tavik::ErrorInfo& error) {
        engine::Log::Error(engine::FormatText("邀请好友列表获取失败: {0}", {error.ToString()}));
    };
    tavik::Tavik::InnerRequest(param);
    ReportManager::Ins().check_dailog_ui("check_invite");
}

void InviteFriendDialog::OnInviteList(const std::string& reply) {
    // An empty reply is not an error: the count stays as it was, 0 at first, and the milestones
    // are still built. A reply that cannot be parsed stops before the build.
    if (!reply.empty()) {
        std::string error;
        auto count = InviteFriendVo::CountOf(reply, error);
        if (!count) {
            engine::Log::Error("邀请好友数据解析失败: " + error);
            return;
        }
        _inviteFriendCount = *count;
    }
    // The list holds friends' names and pictures: only how many there are goes to the log.
    engine::Log::Info("邀请人好友列表===== " + std::to_string(_inviteFriendCount));
    BuildAwards();
}

void InviteFriendDialog::BuildAwards() {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub || !awardsParent) return;
    const auto& rows = pub->inviteAward;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cells are matched to rows by position, so a rebuild reuses the children already there
        // and makes only those that are lacking.
        engine::GameObject* cell = HomeUi::ChildAt(awardsParent.get(), static_cast<int>(i));
        if (!cell) cell = HomeUi::Make(awardItem, awardsParent.get());
        if (!cell) continue;
        cell->SetActive(true);
        cell->setName("InviteAwardItem" + std::to_string(i));
        if (auto* item = cell->GetComponent<InviteAwardItem>()) item->InitAward(_inviteFriendCount, rows[i]);
    }
    // The fill comes from a table rather than a division: 5 friends give 0.78, and counts above 8
    // stay at 1.
    if (progressBar) progressBar->setFillAmount(BarFill(_inviteFriendCount));
    // The last row is taken as the highest milestone, so the config rows must be in ascending
    // order. With no rows it is 0, and the finish tip shows in place of the invite button.
    const int largest = rows.empty() || rows.back().empty() ? 0 : rows.back()[0];
    HomeUi::Show(goFinishTip.get(), _inviteFriendCount >= largest);
    HomeUi::Show(btnInvite.get(), _inviteFriendCount < largest);
}

void InviteFriendDialog::OnBtnInvite() {
    // The query carries the player's id as shareFrom, so the shared link names who sent it.
    Tools::ShareRandomImageUrl("shareFrom=" + UserModel::Ins().userId);
    ReportManager::Ins().ReportEvent("invite_send");
}

VANDRA_REGISTER_COMPONENT(InviteFriendDialog, "InviteFriendDialog")

}  // namespace game
