/*
 * Offers a single use of a fruit prop. Showing the dialog pauses the level and picks the title,
 * picture, description and video name from the prop passed in. The use button first tries a no-ad
 * ticket and otherwise asks for a video; both paths end in Grant, which applies the prop and hides
 * the dialog. The pause is lifted when the dialog is disabled.
 */
#include "game/fruit/ui/SheepPropDialog.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiText.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/levelui/dialog/NoAdUI.h"

namespace game {

VANDRA_REGISTER_COMPONENT(SheepPropDialog, "SheepPropDialog")

namespace {

const char* EnumName(EatPropType t) {
    switch (t) {
        case EatPropType::Remove:
            return "Remove";
        case EatPropType::Fresh:
            return "Fresh";
        case EatPropType::Eliminate:
            return "Eliminate";
        default:
            return "None";
    }
}

// Leaves just the child at index active. An index beyond the last child turns them all off.
void ShowOnly(const engine::Ref<engine::GameObject>& parent, int32_t index) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(i == index);
}

}  // namespace

// The result picks the title child, the picture child and the entry in both text lists, so these
// four must keep the same order.
int32_t SheepPropDialog::getPropIndex(EatPropType type) {
    switch (type) {
        case EatPropType::Remove:
            return 1;
        case EatPropType::Fresh:
            return 2;
        default:
            return 0;
    }
}

void SheepPropDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    GameDataMng::Ins().setIsPause(true);
    // params was moved into the base call, so the value is read from parameters. any_cast needs
    // the exact type: anything but EatPropType or int32_t leaves propType from the previous
    // showing.
    if (const auto* t = std::any_cast<EatPropType>(&parameters))
        propType = *t;
    else if (const auto* n = std::any_cast<int32_t>(&parameters))
        propType = static_cast<EatPropType>(*n);
    engine::Log::Info(std::string("选择使用道具类型=======") + EnumName(propType));
    propIndex = getPropIndex(propType);
    ShowOnly(imgTitles, propIndex);
    ShowOnly(imgMovables, propIndex);
    auto pub = ConfigManager::Ins().publicData();
    int32_t n = 1;
    // The amount shown is never below 1: a missing config or a configured 0 both give 1, and
    // Eliminate keeps the starting 1.
    if (propType == EatPropType::Fresh) n = std::max(1, pub ? pub->fruitRefreshNum : 1);
    if (propType == EatPropType::Remove) n = std::max(1, pub ? pub->fruitMoveNum : 1);
    const auto at = static_cast<size_t>(propIndex);
    if (txtDesc && at < descArr.size()) txtDesc->setText(UiText::ReplaceDollar(descArr[at], n));
    propName = at < propNames.size() ? propNames[at] : "";
}

void SheepPropDialog::OnDisable() { GameDataMng::Ins().setIsPause(false); }

void SheepPropDialog::ColoseUI() { hide(); }

// Expects the use to be paid for already; nothing here checks a ticket or a video.
void SheepPropDialog::Grant() {
    EatGamepLogic::Instance().UseProp(propType);
    hide();
}

void SheepPropDialog::ClickVideoUse() {
    // A won or lost level takes no prop: no ticket is spent and no video is asked for.
    if (!EatGamepLogic::Instance().CheckPropCanUse()) {
        hide();
        return;
    }
    // use() is reached only when isNoAd() holds, and a use() that returns false falls through to
    // the video.
    if (adUI && adUI->isNoAd() && adUI->use()) {
        Grant();
        return;
    }
    // Lifts the pause before the prop is applied instead of leaving it to OnDisable, which runs
    // later.
    VideoRequest::Show(propName, this, [this] {
        GameDataMng::Ins().setIsPause(false);
        Grant();
    });
}

void SheepPropDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    imgTitles = UiFields::Obj(f, "imgTitles");
    imgMovables = UiFields::Obj(f, "imgMovables");
    txtDesc = UiFields::Comp<engine::ui::Text>(f, "txtDesc");
    adUI = UiFields::Comp<NoAdUI>(f, "adUI");
    descArr = UiFields::Texts(f, "descArr", descArr);
    propNames = UiFields::Texts(f, "propNames", propNames);
    UiFields::BindButtons(
        f, this, {{"ClickVideoUse", [this] { ClickVideoUse(); }}, {"ColoseUI", [this] { ColoseUI(); }}});
}

}  // namespace game
