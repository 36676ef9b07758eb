/*
 * Picks its layout once, in Awake: the normal mode gets the restart button, any other mode the
 * challenge panel. The share and video marks set there are also the state that ClickResetChallenge
 * reads to decide how the new run is paid for. Its three paths all hide the dialog and end in
 * ResetChallenge.
 */
#include "game/levelui/dialog/FailDialog.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/levelui/dialog/ChallengeTries.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace game {

void FailDialog::Awake() {
    if (auto* sound = SoundManager::Ins()) sound->PlaySfx("shibai", 1.f);
    const bool normal = GameDataMng::Ins().playMode() == PlayMode::Normal;
    UiFields::Show(btnRestart, normal);
    UiFields::Show(challengeUI, !normal);
    // The challenge texts and marks below are skipped in the normal mode, where their parent panel
    // is hidden.
    if (normal) return;
    if (txtProgress)
        txtProgress->setText(engine::FormatText("{0}%", {std::to_string(ChallengeModel::Ins().GetChallengeLevelProgress())}));
    const ChallengeTries tries = ChallengeTries::Today();
    if (txtNum) txtNum->setText(tries.Text());
    // Both marks test the same value, so at most one of them is shown. With neither shown, the
    // restart asks for no share and no video.
    UiFields::Show(objShare, tries.mark() == ChallengeTries::Mark::Share);
    UiFields::Show(objVideo, tries.mark() == ChallengeTries::Mark::Video);
}

void FailDialog::onBtnHome() {
    ResourceManager::LoadScene("Home");
    hide();
}

void FailDialog::onBtnReplay() {
    ResourceManager::LoadScene("Game");
    hide();
    // The replay clears the death type; going home leaves it as it was.
    UserModel::Ins().setDeadType(0);
}

// The branch follows the mark the player sees and not a fresh count of the tries, so the marks
// must stay as Awake set them. AddChallengeTimes gets 1 for a share and 2 for a video, while a
// plain restart reports nothing.
void FailDialog::ClickResetChallenge() {
    if (UiFields::Shown(objShare)) {
        Tools::ShareRandomImageUrl("");
        hide();
        ReportManager::Ins().AddChallengeTimes(1);
        UserModel::Ins().UpdateDayChallengeNum(true);
        ChallengeModel::Ins().ResetChallenge();
    } else if (UiFields::Shown(objVideo)) {
        // Hiding and resetting sit inside the callback, so until the video request calls back the
        // dialog stays open and the run is untouched.
        VideoRequest::Show("增加挑战次数", this, [this] {
            hide();
            ReportManager::Ins().AddChallengeTimes(2);
            ChallengeModel::Ins().ResetChallenge();
        });
    } else {
        hide();
        UserModel::Ins().UpdateDayChallengeNum(false);
        ChallengeModel::Ins().ResetChallenge();
    }
}

void FailDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    // The quoted names are the keys for looking up the fields, so renaming a member must not
    // change its key unless the layout data changes with it.
    btnRestart = UiFields::Obj(f, "btnRestart");
    challengeUI = UiFields::Obj(f, "challengeUI");
    objShare = UiFields::Obj(f, "objShare");
    objVideo = UiFields::Obj(f, "objVideo");
    txtProgress = UiFields::Comp<engine::ui::Text>(f, "txtProgress");
    txtNum = UiFields::Comp<engine::ui::Text>(f, "txtNum");
    UiFields::BindButtons(f, this,
                          {{"onBtnHome", [this] { onBtnHome(); }},
                           {"onBtnReplay", [this] { onBtnReplay(); }},
                           {"ClickResetChallenge", [this] { ClickResetChallenge(); }}});
}

VANDRA_REGISTER_COMPONENT(FailDialog, "FailDialog")

}  // namespace game
