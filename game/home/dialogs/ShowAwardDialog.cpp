/*
 * Lays out a list of awards as a grid of reusable cells and tells the caller when the pop-up has
 * gone. onShow stores the parameter, sizes the grid, adds missing cells, then fills or hides each
 * child of itemCon. Sizing has to come first, because the scale is written to the first child
 * alone and copied from there to the others.
 */
#include "game/home/dialogs/ShowAwardDialog.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/AwardItem.h"
#include "game/player/award/AwardType.h"

namespace game {
namespace {

// The cell a shipped list is short of is made from the cell's own template.
const std::string kCellTemplate = "Assets/uiPrefab/AwardItem";

// Returns null after logging when the template cannot be loaded; onShow takes that as the sign to
// stop adding cells.
engine::GameObject* NewCell(engine::GameObject* parent) {
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>(kCellTemplate, &error);
    if (!tpl) {
        engine::Log::Error("奖励格子模板缺失: " + kCellTemplate + ", " + error);
        return nullptr;
    }
    return engine::Instantiate(*tpl, parent, true);
}

}  // namespace

void ShowAwardDialog::ReadFields(const engine::FieldReader& f) {
    BaseView::ReadFields(f);
    if (auto* o = f.Object("itemCon")) itemCon = o;
    // The layout may override only part of the table: a list of two replaces rows 0 and 1 and
    // leaves 2 to 5 at their defaults, while entries past kRows are ignored.
    if (f.Has("spaceList") && f.json().at("spaceList").is_array()) {
        const auto& list = f.json().at("spaceList");
        for (size_t i = 0; i < std::min(list.size(), kRows); ++i)
            _spaceList[i] = engine::JsonToVec2(list[i], _spaceList[i]);
    }
    if (f.Has("scaleList") && f.json().at("scaleList").is_array()) {
        const auto& list = f.json().at("scaleList");
        for (size_t i = 0; i < std::min(list.size(), kRows); ++i)
            if (list[i].is_number()) _scaleList[i] = list[i].get<float>();
    }
    UiFields::BindButtons(f, this, {{"OnClickClose", [this] { OnClickClose(); }}});
}

engine::Ref<engine::ui::GridLayoutGroup> ShowAwardDialog::grid() const {
    return itemCon ? itemCon->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
}

// Builds a new list, so the parameter stays as it was. Two records and the ids {101} give three
// awards, 101 last; with neither present the list is empty.
std::vector<AwardData> ShowAwardDialog::AwardsOf(const AwardDialgParam& param) {
    std::vector<AwardData> list = param.awardDatas.value_or(std::vector<AwardData>{});
    if (param.awardIds)
        for (int32_t id : *param.awardIds) list.push_back(GameHelper::getAwardData(id));
    return list;
}

float ShowAwardDialog::GetIconScale(int32_t tp) {
    return static_cast<AwardType>(tp) == AwardType::decorate ? 2.f : 1.f;
}

void ShowAwardDialog::SetAwardSize(size_t count) {
    if (count == 0) return;
    // Three awards use row 2 (spacing 30 by 70, scale 0.7) and nine use row 5. The return for 0
    // above matters: 0 - 1 would wrap round to a huge index.
    const size_t row = std::min(count, kRows) - 1;
    if (auto g = grid()) g->setSpacing(_spaceList[row]);
    if (itemCon && itemCon->transform().childCount() > 0)
        itemCon->transform().GetChild(0)->setLocalScale({_scaleList[row], _scaleList[row], 1.f});
}

void ShowAwardDialog::onShow(std::any parameters) {
    BaseView::onShow(parameters);
    if (auto* p = std::any_cast<AwardDialgParam>(&parameters)) {
        // Shown again before it went away: the awards it showed are gone from view, so their caller goes on.
        RunCallback();
        _param = *p;
    }
    // A show without an AwardDialgParam gets here with the stored one, which starts out as award
    // id 101.
    const std::vector<AwardData> list = AwardsOf(_param);
    if (!itemCon) return;
    SetAwardSize(list.size());
    const size_t shown = std::min(list.size(), kRows);
    // An empty container stays empty, as there is no first cell to take the scale from. The break
    // is needed because a failed NewCell leaves the count unchanged and the loop would never end.
    while (static_cast<size_t>(itemCon->transform().childCount()) < shown &&
           itemCon->transform().childCount() > 0)
        if (!NewCell(itemCon.get())) break;
    const engine::Vec3 cellScale = itemCon->transform().childCount() > 0
                                       ? itemCon->transform().GetChild(0)->localScale()
                                       : engine::Vec3(1.f);
    // Read after the loop above, so that the new cells are included.
    const auto children = itemCon->transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* cell = children[i]->gameObject();
        // Spare cells are hidden, not destroyed, so a longer list can use them again: with five
        // cells and three awards, cells 3 and 4 go dark.
        if (i >= shown) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        children[i]->setLocalScale(cellScale);
        if (auto* item = cell->GetComponent<AwardItem>()) {
            item->iconScale = GetIconScale(list[i].type);
            item->setData(list[i], 2);
        }
    }
}

// Does not run the callback itself; that is left to OnDisable, which also covers other ways of
// going away.
void ShowAwardDialog::OnClickClose() { hide(); }

void ShowAwardDialog::OnDisable() { RunCallback(); }

void ShowAwardDialog::RunCallback() {
    // Once per shown list: taken out before it runs, so a later disable or a callback that reopens the
    // pop-up cannot run it again.
    auto cb = std::move(_param.callBack);
    // The move alone does not promise an empty source, so the member is cleared before the call.
    _param.callBack = nullptr;
    if (cb) cb();
}

VANDRA_REGISTER_COMPONENT(ShowAwardDialog, "ShowAwardDialog")

}  // namespace game
