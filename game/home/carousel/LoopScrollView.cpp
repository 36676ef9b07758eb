/*
 * Builds the looping row of backgrounds and turns it. The first enable creates an item for each
 * config row and records the draw order and position of each place in map; later enables refresh
 * the locks instead. Each enable then turns the row until the player's stored background is in the
 * centre. Turn only gives the items new places; each item animates itself there. startIndex holds
 * the config row number of the item now in the centre.
 */
#include "game/home/carousel/LoopScrollView.h"

#include <cstdlib>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/carousel/LoopScrollViewItem.h"
#include "game/player/model/UserModel.h"

namespace game {

void LoopScrollView::ReadFields(const engine::FieldReader& f) {
    roomTextures = UiFields::Texts(f, "roomTextures", roomTextures);
    itemPrefab = f.Get<std::string>("itemPrefab", itemPrefab);
    itemParent = UiFields::Obj(f, "itemParent");
    UiFields::BindButtons(f, this,
                          {{"OnNextButtonClick", [this] { OnNextButtonClick(); }},
                           {"OnPrevButtonClick", [this] { OnPrevButtonClick(); }}});
}

void LoopScrollView::OnEnable() {
    if (isInit) {
        isInit = false;
        InitializeItems();
    } else {
        // The player's level may have risen since the row was built, so the locks are worked out
        // again.
        for (const auto& item : itemList)
            if (item) item->UpdateLock();
    }
    // Background ids count from 1 and row indexes from 0, so id 3 asks for index 2.
    SetDefaultIndex(UserModel::Ins().levelBgID() - 1);
}

void LoopScrollView::InitializeItems() {
    if (!itemParent) return;
    std::string error;
    auto tpl = engine::AssetManager::Load<engine::Template>(itemPrefab, &error);
    if (!tpl) {
        engine::Log::Error("背景轮播的格子模板缺失: " + itemPrefab + ", " + error);
        return;
    }
    const auto& rows = ConfigManager::Ins().GetBgConfig();
    const int count = static_cast<int>(rows.size());
    // Laid out for any number of rows: the centre place (n - 1) / 2 is raised and larger, the others step
    // 100 apart to its sides (three rows give -100, 0 and 100).
    const int centre = CentreSlot(count);
    int i = 0;
    for (const auto& [key, row] : rows) {
        engine::GameObject* obj = engine::Instantiate(*tpl, itemParent.get(), true);
        auto* item = obj ? obj->GetComponent<LoopScrollViewItem>() : nullptr;
        if (!item) {
            engine::Log::Error("背景轮播的格子模板缺少 LoopScrollViewItem: " + itemPrefab);
            if (obj) engine::DestroyImmediate(obj);
            return;
        }
        obj->SetActive(true);
        obj->setName(std::to_string(i));
        // With four rows the centre is 1 and x runs -100, 0, 100, 200. Only the centre gets x 0,
        // and Turn recognises it by that.
        const float x = static_cast<float>(i - centre) * kSpacing;
        engine::ui::RectTransform::Of(obj)->setAnchoredPosition({x, i == centre ? kCentreLift : 0.f});
        obj->transform().SetSiblingIndex(count - 1 - i);
        obj->transform().setLocalScale(engine::Vec3(i == centre ? LoopScrollViewItem::kCentreScale : 1.f));
        // A row past the end of the pictures shows none.
        const size_t at = static_cast<size_t>(i);
        item->Init(at < roomTextures.size() ? std::optional<std::string>(roomTextures[at]) : std::nullopt, i,
                   row);
        itemList.emplace_back(item);
        ++i;
    }
    // A second pass, because adding and reordering later items can shift the sibling index of
    // earlier ones. The map must hold the values that stand once the row is complete.
    for (int k = 0; k < static_cast<int>(itemList.size()); ++k) {
        LoopScrollViewItem* item = itemList[static_cast<size_t>(k)].get();
        const engine::Vec2 at = engine::ui::RectTransform::Of(item->gameObject())->anchoredPosition();
        map[k] = LoopScrollViewData(item->transform().GetSiblingIndex(), {at.x, at.y, 0.f},
                                    k == centre ? kCentreLift : 0.f);
    }
    // Before any turn, place and row number are the same, so the centre place is also the centred
    // row.
    startIndex = centre;
}

// Brings the item of the given row to the centre, one place at a time. An index outside the list,
// such as -1, is logged and replaced by 0.
void LoopScrollView::SetDefaultIndex(int index) {
    const int count = static_cast<int>(itemList.size());
    if (index < 0 || index >= count) {
        engine::Log::Warning(
            engine::FormatText("索引 {0} 超出范围，使用默认索引 0", {std::to_string(index)}));
        index = 0;
    }
    // Distance and direction are fixed before the loop because every turn changes startIndex. From
    // startIndex 1 to index 2 takes one left move.
    const int steps = std::abs(index - startIndex);
    const bool left = startIndex < index;
    // The turns do not wait for the animation. Each Move starts again from where the item stands,
    // so the items glide straight to their last target.
    for (int s = 0; s < steps; ++s) {
        if (left)
            LeftMove();
        else
            RightMove();
    }
}

void LoopScrollView::LeftMove() { Turn(-1); }

void LoopScrollView::RightMove() { Turn(1); }

void LoopScrollView::Turn(int step) {
    const int count = static_cast<int>(itemList.size());
    if (count == 0) return;
    for (const auto& ref : itemList) {
        LoopScrollViewItem* item = ref.get();
        if (!item) continue;
        // Adding count before the second remainder keeps the place in range, since % keeps a
        // negative sign: with three items, place 0 turned by -1 gives (-1 + 3) % 3 = 2.
        const int slot = ((item->index + step) % count + count) % count;
        item->index = slot;
        item->Move(map[slot], false);
        // _dIdx is the item's fixed row number; its index has just become the place and would
        // always name the centre here.
        if (map[slot].AnchorPosition3D.x == 0.f) startIndex = item->_dIdx;
    }
}

VANDRA_REGISTER_COMPONENT(LoopScrollView, "LoopScrollView")

}  // namespace game
