/*
 * Builds the win screen as one tween sequence in Awake and then hands over to the ball dialog
 * through a delayed call. The back-home button stays hidden until that call runs, so the player
 * can't use it to leave before the next dialog has been requested. The two win counts come from
 * the user model and are read once, in Awake.
 */
#include "game/levelui/dialog/ChallengeSucDialog.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/util/Tools.h"
#include "game/foundation/view/ResourceManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

void ChallengeSucDialog::Awake() {
    UiFields::Show(btnBackHome, false);
    auto seq = engine::Tweens::NewSequence();
    if (objTitle) {
        // The layout's height is saved before the title is moved away, because it is the tween's
        // target. Only y is animated, so x and z stay at the 0 set here.
        titleInitPosY = objTitle->transform().localPosition().y;
        objTitle->transform().setLocalPosition({0.f, -100.f, 0.f});
        seq->Append(engine::Tweens::LocalMoveY(objTitle.get(), titleInitPosY, 0.5f));
    }
    if (objSuccess) {
        objSuccess->transform().setLocalScale(engine::Vec3(0.f));
        seq->Append(engine::Tweens::Scale(objSuccess.get(), 1.f, 0.3f));
    }
    // Appended steps run one after another: 0.5 s for the title, 0.3 s for the mark, then the 1 s
    // delay, so the ball dialog opens about 1.8 s after Awake. A missing object drops its step and
    // shortens the wait.
    seq->AppendCallback([self = engine::Ref<ChallengeSucDialog>(this)] {
        if (!self) return;
        engine::DelayedCall(1.f, [self] {
            if (!self) return;
            if (auto* ui = UIManager::Instance()) ui->OpenView("ShakeBallDialog", 2);
            UiFields::Show(self->btnBackHome, true);
        }, true, self.get());
    });
    seq->SetTarget(this);

    UserModel& user = UserModel::Ins();
    // Either record may be absent, and its count then reads 0.
    if (txtSuc) txtSuc->setText(std::to_string(user.challengeDayData() ? user.challengeDayData()->successIdx : 0));
    if (txtSuc2) txtSuc2->setText(std::to_string(user.challengeData() ? user.challengeData()->successNum : 0));
}

void ChallengeSucDialog::ClickBackHome() {
    hide();
    ResourceManager::LoadScene("Home");
}

void ChallengeSucDialog::ClickShare() { Tools::ShareRandomImageUrl(""); }

void ChallengeSucDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    objTitle = UiFields::Obj(f, "objTitle");
    objSuccess = UiFields::Obj(f, "objSuccess");
    objPassTip = UiFields::Obj(f, "objPassTip");
    txtSuc = UiFields::Comp<engine::ui::Text>(f, "txtSuc");
    txtSuc2 = UiFields::Comp<engine::ui::Text>(f, "txtSuc2");
    btnBackHome = UiFields::Obj(f, "btnBackHome");
    UiFields::BindButtons(f, this,
                          {{"ClickBackHome", [this] { ClickBackHome(); }}, {"ClickShare", [this] { ClickShare(); }}});
}

VANDRA_REGISTER_COMPONENT(ChallengeSucDialog, "ChallengeSucDialog")

}  // namespace game
