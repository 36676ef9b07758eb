/*
 * Offers one use of a prop and hands it to the level through GameDataMng. onShow turns its
 * parameter into propType, and the position derived from that picks the title, picture,
 * description and name. A spent ticket or a finished video request leads to Grant. The pause is
 * set in onShow and lifted in OnDisable, so the level resumes whichever way the dialog closes.
 */
#include "game/levelui/dialog/PropDialog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/common/UiFields.h"
#include "game/levelui/common/UiText.h"
#include "game/levelui/common/VideoRequest.h"
#include "game/levelui/dialog/NoAdUI.h"
#include "game/player/report/ReportManager.h"

namespace game {
namespace {

// These names go into the log only; the player sees propNames.
const char* EnumName(PropType t) {
    switch (t) {
        case PropType::TurnOut: return "TurnOut";
        case PropType::Remove: return "Remove";
        case PropType::Shuffle: return "Shuffle";
        default: return "None";
    }
}

// Each prop has its own count in the public config. A missing config or an unknown prop gives 0.
int32_t PropCount(PropType t) {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub) return 0;
    switch (t) {
        case PropType::TurnOut: return pub->turnNum;
        case PropType::Shuffle: return pub->refreshNum;
        case PropType::Remove: return pub->moveNum;
        default: return 0;
    }
}

// Positions count from 1, so 0 matches no child and hides them all. With three children, position
// 2 leaves only the second active.
void ShowOnly(const engine::Ref<engine::GameObject>& parent, int32_t position) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    for (int p = 1; p <= t.childCount(); ++p) t.GetChild(p - 1)->gameObject()->SetActive(p == position);
}

}  // namespace

// This order is the dialog's own and is not taken from the enum's values. The children of
// imgTitles and imgMovables, descArr and propNames must all follow it.
int32_t PropDialog::getPropIndex(PropType type) {
    switch (type) {
        case PropType::Remove: return 1;
        case PropType::Shuffle: return 2;
        case PropType::TurnOut: return 3;
        default: return 0;
    }
}

void PropDialog::onShow(std::any params) {
    BaseView::onShow(std::move(params));
    GameDataMng::Ins().setIsPause(true);
    // A parameter of neither type leaves propType as it was, which is None on a fresh dialog.
    if (const auto* t = std::any_cast<PropType>(&parameters))
        propType = *t;
    else if (const auto* n = std::any_cast<int32_t>(&parameters))
        propType = static_cast<PropType>(*n);
    engine::Log::Info(std::string("选择使用道具类型=======") + EnumName(propType));

    // The position is 1-based; the lists are read at position - 1, so each prop shows its own texts.
    const int32_t i = getPropIndex(propType);
    ShowOnly(imgTitles, i);
    ShowOnly(imgMovables, i);
    // For Shuffle, position 2 reads index 1, and its $ becomes refreshNum. Position 0 would wrap
    // to a huge index, so i >= 1 is tested before any list is read.
    const size_t at = static_cast<size_t>(i - 1);
    if (i >= 1 && at < descArr.size()) {
        if (txtDesc) txtDesc->setText(UiText::ReplaceDollar(descArr[at], PropCount(propType)));
    } else {
        engine::Log::Warning(std::string("PropDialog: 没有这个道具的说明 ") + EnumName(propType));
        if (txtDesc) txtDesc->setText("");
    }
    propName = i >= 1 && at < propNames.size() ? propNames[at] : "";
}

void PropDialog::OnDisable() { GameDataMng::Ins().setIsPause(false); }

void PropDialog::Grant() {
    // Set before hide, so the level already has the prop when OnDisable lifts the pause.
    GameDataMng::Ins().setCurPropType(propType);
    hide();
}

void PropDialog::ClickVideoUse() {
    // The isNoAd test comes before use(), so a ticket is spent only while the button shows the
    // ticket mark; if the spend fails, the click goes on to the video.
    if (adUI && adUI->isNoAd() && adUI->use()) {
        Grant();
        return;
    }
    // The prop is granted inside the callback, so an open request alone gives nothing.
    VideoRequest::Show(propName, this, [this] {
        ReportManager::Ins().use_props(propName, false, true);
        Grant();
    });
}

void PropDialog::ColoseUI() {
    hide();
    // The two flags are the reverse of those sent after a video, which lets the report tell a
    // declined offer from a use.
    ReportManager::Ins().use_props(propName, true, false);
}

void PropDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    imgTitles = UiFields::Obj(f, "imgTitles");
    imgMovables = UiFields::Obj(f, "imgMovables");
    txtDesc = UiFields::Comp<engine::ui::Text>(f, "txtDesc");
    adUI = UiFields::Comp<NoAdUI>(f, "adUI");
    descArr = UiFields::Texts(f, "descArr", descArr);
    propNames = UiFields::Texts(f, "propNames", propNames);
    UiFields::BindButtons(f, this,
                          {{"ClickVideoUse", [this] { ClickVideoUse(); }}, {"ColoseUI", [this] { ColoseUI(); }}});
}

VANDRA_REGISTER_COMPONENT(PropDialog, "PropDialog")

}  // namespace game
