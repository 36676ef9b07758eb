#include "game/home/rank/ChallengeRankScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/home/common/HomeUi.h"
#include "game/home/rank/ChallengeRankItem.h"

namespace game {

void ChallengeRankScroll::ReadFields(const engine::FieldReader& f) {
    contentRect = HomeUi::Comp<engine::ui::RectTransform>(f, "contentRect");
    item = HomeUi::InlineTemplate(f, "item", "ChallengeRankScroll");
}

engine::ui::RecycleList* ChallengeRankScroll::list() const {
    return gameObject()->GetComponent<engine::ui::RecycleList>();
}

void ChallengeRankScroll::FreshData(std::vector<tavik::PersonRankData> rows, int type) {
    dataList = std::move(rows);
    itemType = type;
    engine::ui::RecycleList* l = list();
    if (!l) return;
    l->setCellSource(this);
    l->setDataSource(this);
    l->setTotalCount(static_cast<int>(dataList.size()));
    l->RefillCells(0);
}

engine::GameObject* ChallengeRankScroll::GetObject(int /*index*/) {
    while (!pool.empty()) {
        engine::GameObject* cell = pool.back().get();
        pool.pop_back();
        if (!cell) continue;
        cell->SetActive(true);
        return cell;
    }
    engine::ui::RecycleList* l = list();
    engine::GameObject* parent = l && l->content() ? l->content()->gameObject() : gameObject();
    return HomeUi::Make(item, parent);
}

void ChallengeRankScroll::ReturnObject(engine::GameObject* cell) {
    if (!cell) return;
    cell->SetActive(false);
    cell->transform().SetParent(&transform(), false);
    pool.emplace_back(cell);
}

void ChallengeRankScroll::ProvideData(engine::GameObject* cell, int index) {
    if (!cell || index < 0 || static_cast<size_t>(index) >= dataList.size()) return;
    if (auto* row = cell->GetComponent<ChallengeRankItem>())
        row->ScrollCellIndex(index, dataList[index], itemType);
}

VANDRA_REGISTER_COMPONENT(ChallengeRankScroll, "ChallengeRankScroll")

}  // namespace game
