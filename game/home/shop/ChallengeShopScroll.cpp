/*
 * Supplies a recycling list with cells and fills them from dataList and buyRecord. InitData hands
 * this object to the list as both sources; the list then calls back through GetObject, ProvideData
 * and ReturnObject. UpdateItem sends the shown cells through ProvideData again with a fresh
 * purchase record.
 */
#include "game/home/shop/ChallengeShopScroll.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/foundation/view/UiFields.h"
#include "game/home/shop/ChallengeShopItem.h"
#include "game/player/model/UserModel.h"

namespace game {

engine::ui::RecycleList* ChallengeShopScroll::list() const { return GetComponent<engine::ui::RecycleList>(); }

void ChallengeShopScroll::InitData(std::vector<ConfigShop::Row> rows) {
    dataList = std::move(rows);
    buyRecord = UserModel::Ins().challengeShopRecord();
    engine::ui::RecycleList* l = list();
    if (!l) return;
    // Both sources and the count are set before RefillCells, which needs them to build the cells.
    l->setCellSource(this);
    l->setDataSource(this);
    l->setTotalCount(static_cast<int>(dataList.size()));
    l->RefillCells(0);
    if (static_cast<int>(dataList.size()) <= kStillRows) {
        l->setHorizontal(false);
        l->setVertical(false);
    }
}

void ChallengeShopScroll::UpdateItem() {
    buyRecord = UserModel::Ins().challengeShopRecord();
    engine::ui::RecycleList* l = list();
    engine::ui::RectTransform* content = l ? l->content() : nullptr;
    if (!content) return;
    for (engine::Transform* t : content->transform().children()) {
        engine::GameObject* cell = t->gameObject();
        auto* shopItem = cell->GetComponent<ChallengeShopItem>();
        // The cell's own stored index picks its row, since a child's place under the content need
        // not match the row number once cells are reused.
        if (cell->activeSelf() && shopItem) ProvideData(cell, shopItem->Index());
    }
}

// Takes the most recently returned cell first, dropping empty references on the way, and makes a
// new one from the template when the stack runs out. Null when there is no template.
engine::GameObject* ChallengeShopScroll::GetObject(int) {
    while (!pool_.empty()) {
        engine::Ref<engine::GameObject> cell = pool_.back();
        pool_.pop_back();
        if (!cell) continue;
        cell->SetActive(true);
        return cell.get();
    }
    engine::ui::RecycleList* l = list();
    engine::GameObject* parent = l && l->content() ? l->content()->gameObject() : gameObject();
    return item ? engine::Instantiate(*item, parent, true) : nullptr;
}

void ChallengeShopScroll::ReturnObject(engine::GameObject* cell) {
    if (!cell) return;
    cell->SetActive(false);
    // Moved out of the content, so UpdateItem's walk over the content's children no longer meets
    // it.
    cell->transform().SetParent(&transform(), false);
    pool_.emplace_back(cell);
}

void ChallengeShopScroll::ProvideData(engine::GameObject* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(dataList.size())) return;
    const ConfigShop::Row& row = dataList[static_cast<size_t>(index)];
    // A row without an entry in the record counts as bought 0 times.
    auto bought = row ? buyRecord.find(row->id) : buyRecord.end();
    if (auto* shopItem = cell->GetComponent<ChallengeShopItem>())
        shopItem->ScrollCellIndex(index, row, bought == buyRecord.end() ? 0 : bought->second);
}

void ChallengeShopScroll::ReadFields(const engine::FieldReader& f) {
    item = UiFields::Tpl(f, "item", "ChallengeShopScroll");
}

VANDRA_REGISTER_COMPONENT(ChallengeShopScroll, "ChallengeShopScroll")

}  // namespace game
