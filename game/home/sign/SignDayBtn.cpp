/*
 * Paints one day's tab from two inputs, the player's current sign-in day and whether the tab is
 * the chosen one. setData has to come first, since setChoose compares the stored day, reads the
 * stored config row and takes the label colours from the dialog.
 */
#include "game/home/sign/SignDayBtn.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/sign/LuckySignDialog.h"
#include "game/player/model/UserModel.h"

namespace game {

void SignDayBtn::setData(int32_t day, LuckySignDialog* dialog) {
    _day = day;
    dlg = dialog;
    _dayConf = ConfigManager::Ins().getSignCfgById(day);
    if (dayLab) dayLab->setText("第 " + std::to_string(day) + " 天");
}

// With the current day at 3, day 2 keeps its check mark whether chosen or not, while day 3 counts
// as not yet taken and is yellow when chosen, otherwise pink or blue.
void SignDayBtn::setChoose(bool isChoose) {
    const int32_t cur = UserModel::Ins().signData().day;
    engine::Vec4 mat{1.f};
    if (_day < cur) {
        UiFields::Show(blueImg, false);
        UiFields::Show(pinkImg, false);
        UiFields::Show(gouImg, true);
        UiFields::Show(yellowImg, isChoose);
        if (dlg) mat = isChoose ? dlg->yellowMat : dlg->grayMat;
    } else if (isChoose) {
        UiFields::Show(gouImg, false);
        UiFields::Show(blueImg, false);
        UiFields::Show(pinkImg, false);
        UiFields::Show(yellowImg, true);
        if (dlg) mat = dlg->yellowMat;
    } else {
        UiFields::Show(gouImg, false);
        UiFields::Show(yellowImg, false);
        // A day without a config row counts as an ordinary one and turns blue.
        const bool special = _dayConf && _dayConf->isSp == 1;
        UiFields::Show(pinkImg, special);
        UiFields::Show(blueImg, !special);
        if (dlg) mat = special ? dlg->pinkMat : dlg->blueMat;
    }
    if (dayLab) dayLab->setColor(mat);
    if (transform().childCount() > 0) {
        engine::GameObject* first = transform().GetChild(0)->gameObject();
        // Both heights are absolute, so repeated calls do not add up; only x is kept.
        if (auto* rect = first->GetComponent<engine::ui::RectTransform>())
            rect->setAnchoredPosition({rect->anchoredPosition().x, isChoose ? -24.f : 0.f});
    }
}

void SignDayBtn::ReadFields(const engine::FieldReader& f) {
    blueImg = UiFields::Obj(f, "blueImg");
    yellowImg = UiFields::Obj(f, "yellowImg");
    pinkImg = UiFields::Obj(f, "pinkImg");
    gouImg = UiFields::Obj(f, "gouImg");
    dayLab = UiFields::Comp<engine::ui::Text>(f, "dayLab");
}

VANDRA_REGISTER_COMPONENT(SignDayBtn, "SignDayBtn")

}  // namespace game
