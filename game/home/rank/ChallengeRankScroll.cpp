/*
 * Holds the rows below the top three and hands them to the recycling list cell by cell. FreshData
 * stores rows and type, then refills; ProvideData looks a row up by cell index.
 */
#include "game/home/rank/ChallengeRankScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/home/common/HomeUi.h"
#include "game/home/rank/ChallengeRankItem.h"

namespace game {

void ChallengeRankScroll::ReadFields(const engine::FieldReader& f) {
    TemplateCellSource::ReadFields(f);
    contentRect = HomeUi::Comp<engine::ui::RectTransform>(f, "contentRect");
}

void ChallengeRankScroll::FreshData(std::vector<tavik::PersonRankData> rows, int type) {
    // The rows and their type must be in place before Refill, because ProvideData reads both.
    dataList = std::move(rows);
    itemType = type;
    Refill(static_cast<int>(dataList.size()));
}

void ChallengeRankScroll::ProvideData(engine::GameObject* cell, int index) {
    // An index outside dataList leaves the cell as it is.
    if (!cell || index < 0 || static_cast<size_t>(index) >= dataList.size()) return;
    if (auto* row = cell->GetComponent<ChallengeRankItem>())
        row->ScrollCellIndex(index, dataList[index], itemType);
}

VANDRA_REGISTER_COMPONENT(ChallengeRankScroll, "ChallengeRankScroll")

}  // namespace game
