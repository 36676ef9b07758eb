/*
 * Pauses the level while the challenge's settings dialog is up and offers three ways out: replay,
 * home and continue. ClickReplay chooses its path from the icon that is visible, so ShowTries has
 * to run before a tap, as Awake sees to. Its three paths meet in Restart, which reports the loss,
 * breaks the win run and resets the challenge before hiding.
 */
#include "game/levelui/dialog/ChallengeSetDialog.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/levelui/dialog/ChallengeTries.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void ChallengeSetDialog::Awake() {
    GameDataMng::Ins().setIsPause(true);
    if (txtProgress)
        txtProgress->setText(engine::FormatText("{0}%", {std::to_string(ChallengeModel::Ins().GetChallengeLevelProgress())}));
    ShowTries();
}

void ChallengeSetDialog::ShowTries() {
    // One snapshot feeds both text and icons so that they agree. At most one icon is shown; with
    // neither, ClickReplay takes its last branch.
    const ChallengeTries tries = ChallengeTries::Today();
    if (txtFreeNum) txtFreeNum->setText(tries.Text());
    UiFields::Show(imgShare, tries.mark() == ChallengeTries::Mark::Share);
    UiFields::Show(imgVideo, tries.mark() == ChallengeTries::Mark::Video);
}

void ChallengeSetDialog::ClickReplay() {
    if (UiFields::Shown(imgVideo)) {
        // The grant runs only after a successful video and while this dialog exists, so the
        // captured this is still valid there. After a failed video the dialog stays and the player
        // can tap again.
        VideoRequest::Show("增加挑战次数", this, [this] {
            ReportManager::Ins().AddChallengeTimes(2);
            Restart();
        });
    } else if (UiFields::Shown(imgShare)) {
        // Nothing waits for the outcome of the share: the reports and the restart follow in the
        // same call.
        Tools::ShareRandomImageUrl("");
        ReportManager::Ins().AddChallengeTimes(1);
        UserModel::Ins().UpdateDayChallengeNum(true);
        Restart();
    } else {
        UserModel::Ins().UpdateDayChallengeNum(false);
        Restart();
    }
}

void ChallengeSetDialog::Restart() {
    GameDataMng& level = GameDataMng::Ins();
    // The two modes keep their stuck state in different places, GameDataMng or EatModeSeam, and it
    // decides the reason given. In the sheep mode a restart on eat level 1 reports no loss, but
    // the win run is still broken and the challenge still reset.
    if (!level.IsChallengeSheep()) {
        ChallengeModel::Ins().ChallengeLose(level.isDead() ? "死局重新开始" : "设置重新开始");
    } else if (EatModeSeam::Instance().eatLevel() != 1) {
        ChallengeModel::Ins().ChallengeLose(EatModeSeam::Instance().isStuckDead() ? "死局重新开始" : "设置重新开始");
    }
    UserModel::Ins().BreakChallengeWin();
    ChallengeModel::Ins().ResetChallenge();
    hide();
}

void ChallengeSetDialog::ClickHome() {
    // Unlike Restart, leaving for home reports the loss in both modes and on every level.
    ChallengeModel::Ins().ChallengeLose("设置返回主页");
    UserModel::Ins().BreakChallengeWin();
    ResourceManager::LoadScene("Home");
    hide();
}

void ChallengeSetDialog::ClickContinue() {
    // Releases the pause that Awake set, so the level runs on from where it stood.
    GameDataMng::Ins().setIsPause(false);
    hide();
}

void ChallengeSetDialog::ReadFields(const engine::FieldReader& f) {
    // BaseView reads its own fields here; without this call they would stay unset.
    BaseView::ReadFields(f);
    txtProgress = UiFields::Comp<engine::ui::Text>(f, "txtProgress");
    txtFreeNum = UiFields::Comp<engine::ui::Text>(f, "txtFreeNum");
    imgShare = UiFields::Obj(f, "imgShare");
    imgVideo = UiFields::Obj(f, "imgVideo");
    UiFields::BindButtons(f, this,
                          {{"ClickReplay", [this] { ClickReplay(); }},
                           {"ClickHome", [this] { ClickHome(); }},
                           {"ClickContinue", [this] { ClickContinue(); }}});
}

VANDRA_REGISTER_COMPONENT(ChallengeSetDialog, "ChallengeSetDialog")

}  // namespace game
