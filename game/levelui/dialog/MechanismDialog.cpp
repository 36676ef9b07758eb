/*
 * Introduces one kind of goose, chosen by a number that starts at 1, with its texts taken from two
 * parallel lists. The texts appear at once and the figure follows half a second later. The number
 * is kept in _mechanismType because both the delayed figure and the closing event need it after
 * onShow has returned.
 */
#include "game/levelui/dialog/MechanismDialog.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiText.h"

namespace game {

// These lists are defaults that ReadFields hands to Texts as the fallback. Both must keep the same
// order, as one index reads the two of them.
MechanismDialog::MechanismDialog()
    : mNames{"爆炸鹅", "计时鹅", "大象", "反弹鹅", "熊孩子", "云朵", "长长鹅", "蛋壳鹅", "绿叶鹅"},
      desc{"小心挪出爆炸鹅，$次撞击后将爆炸",
           "尽快挪出计时鹅，时间到0后将爆炸",
           "滑动大象改变方向让其顺畅挪出",
           "前进方向遇阻反弹鹅将反弹回来",
           "注意躲避熊孩子",
           "被云朵遮挡的动物无法点击，当指定数量动物逃脱后云朵散开",
           "身体长长长，占用空间变大",
           "挪出指定数量鹅，让鹅破壳出现",
           "叶子遮挡时无法移动，移出鹅将改变叶子状态"} {}

void MechanismDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    // Parameters without a number give 0, which ends in the warning and empty texts below.
    int32_t kind = GetParameter<int32_t>().value_or(0);
    _mechanismType = kind;
    if (figureGraphic) figureGraphic->gameObject()->SetActive(false);
    // Kind 9 reads index 8, the last default entry. Kind 0 wraps to the largest size_t, so it
    // fails the size tests as well as the test for kind >= 1.
    const size_t i = static_cast<size_t>(kind - 1);
    if (kind >= 1 && i < mNames.size() && i < desc.size()) {
        if (txtName) txtName->setText(mNames[i]);
        if (txtDesc) txtDesc->setText(UiText::MechanismText(desc[i], kind));
    } else {
        engine::Log::Warning("MechanismDialog: 未知的鹅类型 " + std::to_string(kind));
        if (txtName) txtName->setText("");
        if (txtDesc) txtDesc->setText("");
    }
    // In the default names, 5 and 6 are 熊孩子 and 云朵; other numbers show the tip, even an unknown
    // one.
    UiFields::Show(goNewTip, kind != 5 && kind != 6);
    engine::DelayedCall(0.5f, [self = engine::Ref<MechanismDialog>(this)] {
        if (self) self->ShowFigure();
    }, true, this);
}

// The skin is named by the plain number, so kind 3 needs a skin called "3". It is set before the
// pose is reset, so that the setup pose is built with the new skin, and the animation starts last.
void MechanismDialog::ShowFigure() {
    if (!figureGraphic) return;
    figureGraphic->gameObject()->SetActive(true);
    figureGraphic->SetSkin(std::to_string(_mechanismType));
    figureGraphic->SetToSetupPose();
    figureGraphic->Update(0.f);
    figureGraphic->SetAnimation(0, "animation", false);
}

void MechanismDialog::ClickClose() {
    hide();
    // The event carries the kind, so its listener knows which hint to show.
    EventMng::dispatchEvent(EventCode::ShowMechanismTip, _mechanismType);
}

void MechanismDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    txtName = UiFields::Comp<engine::ui::Text>(f, "txtName");
    txtDesc = UiFields::Comp<engine::ui::Text>(f, "txtDesc");
    goNewTip = UiFields::Obj(f, "goNewTip");
    figureGraphic = UiFields::Comp<engine::SkeletonAnimation>(f, "figureGraphic");
    mNames = UiFields::Texts(f, "mNames", mNames);
    desc = UiFields::Texts(f, "desc", desc);
    UiFields::BindButtons(f, this, {{"ClickClose", [this] { ClickClose(); }}});
}

VANDRA_REGISTER_COMPONENT(MechanismDialog, "MechanismDialog")

}  // namespace game
