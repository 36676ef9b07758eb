/*
 * Serves as the pause menu in the "Game" scene and as plain settings in other scenes, chosen in
 * onShow by the active scene's name. Replay and home report a loss before they load a scene. Skip
 * waits for a video, then settles the level as won and loads the next one.
 */
#include "game/levelui/dialog/SetDialog.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"
#include "game/shared/helper/PlayerHelper.h"

namespace game {

void SetDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    engine::Log::Info("SetDialog==============");
    AddDebugPanel();
    // The button group and the close button exclude each other, so exactly one of the two is asked
    // for on each show.
    const bool inLevel = engine::World::Get().activeSceneName() == "Game";
    UiFields::Show(buttons, inLevel);
    UiFields::Show(btnClose, !inLevel);
}

// Runs on each onShow, so debugPanel_ guards against a second copy. A failed load leaves it empty,
// and the next show tries again.
void SetDialog::AddDebugPanel() {
#ifdef VANDRA_DEBUG_TOOLS
    // Builds with the debug tools carry the panel in this dialog; other builds hold none of it.
    if (debugPanel_) return;
    std::string error;
    auto panel = engine::AssetManager::Load<engine::Template>(kDebugPanel, &error);
    if (!panel) {
        engine::Log::Error("调试面板加载失败: " + error);
        return;
    }
    debugPanel_ = engine::Instantiate(*panel, gameObject(), true);
    // Named as the panel, not as a copy, so taps and dumps find it by a stable path.
    if (debugPanel_) debugPanel_->setName("GmPanel");
#endif
}

void SetDialog::ClickContinue() {
    // The pause flag lives in GameDataMng and hiding does not clear it here, so it is cleared by
    // hand.
    GameDataMng::Ins().setIsPause(false);
    hide();
}

void SetDialog::ClickReplay() {
    // The reason text separates a restart from a dead position from one chosen freely.
    ReportManager::Ins().level_Lose(GameDataMng::Ins().isDead() ? "死局重新开始" : "设置重新开始");
    ResourceManager::LoadScene("Game");
    hide();
}

void SetDialog::ClickHome() {
    ReportManager::Ins().level_Lose("设置返回主页");
    ResourceManager::LoadScene("Home");
    hide();
}

void SetDialog::ClickClose() { hide(); }

// Always a video: the skip carries no no-ad ticket.
void SetDialog::ClickSkip() { VideoRequest::Show("跳关", this, [this] { SkipGrant(); }); }

// The number is saved first because setLevel raises the stored one, while the award and the
// settlement must name the level that was skipped. At level 12 both get 12, and the player's level
// becomes 13.
void SetDialog::SkipGrant() {
    UserModel& user = UserModel::Ins();
    const int32_t skipped = user.level();
    ReportManager::Ins().level_win(true);
    // Cleared only after level_win, so the win is reported while the play record still exists.
    GameDataMng::Ins().clearPlayReport();
    PlayerHelper::GetLevelAward(skipped);
    user.SettleSkippedLevel(skipped);
    user.setLevel(skipped + 1);
    user.LevelWinTask();
    // Loaded after setLevel, so the scene starts with the new number; before it, the skipped level
    // would still be the current one.
    ResourceManager::LoadScene("Game");
    // Closed by name through the UI manager, unlike the other buttons, which call hide().
    if (auto* ui = UIManager::Instance()) ui->CloseView("SetDialog", false);
}

void SetDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    btnClose = UiFields::Obj(f, "btnClose");
    buttons = UiFields::Obj(f, "buttons");
    uidLab = UiFields::Comp<engine::ui::Text>(f, "uidLab");
    UiFields::BindButtons(f, this,
                          {{"ClickContinue", [this] { ClickContinue(); }},
                           {"ClickReplay", [this] { ClickReplay(); }},
                           {"ClickHome", [this] { ClickHome(); }},
                           {"ClickClose", [this] { ClickClose(); }},
                           {"ClickSkip", [this] { ClickSkip(); }}});
}

VANDRA_REGISTER_COMPONENT(SetDialog, "SetDialog")

}  // namespace game
