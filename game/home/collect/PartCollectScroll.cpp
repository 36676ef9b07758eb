/*
 * Feeds collection rows to the recycling list and hands each bound cell the shared tap handler.
 */
#include "game/home/collect/PartCollectScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/home/collect/PartCollectItem.h"

namespace game {

void PartCollectScroll::FreshData(std::vector<ConfigClothes::Row> rows) {
    // The rows must be in place before Refill, because ProvideData reads them by index.
    dataList = std::move(rows);
    Refill(static_cast<int>(dataList.size()));
}

void PartCollectScroll::ProvideData(engine::GameObject* cell, int index) {
    auto* item = cell ? cell->GetComponent<PartCollectItem>() : nullptr;
    if (!item || index < 0 || static_cast<size_t>(index) >= dataList.size()) return;
    // The handler is copied into the cell at binding, so action has to be set before the list is
    // filled; a later change reaches a cell only when it is bound again.
    item->callback = action;
    item->SetData(dataList[static_cast<size_t>(index)]);
}

std::vector<PartCollectItem*> PartCollectScroll::ShownCells() const {
    // Covers just the cells the list has visible now, leaving out those without a PartCollectItem.
    // Rows scrolled out of view get their state when they are next bound.
    std::vector<PartCollectItem*> out;
    if (auto* l = list())
        for (auto& [index, obj] : l->visibleCells())
            if (auto* item = obj ? obj->GetComponent<PartCollectItem>() : nullptr) out.push_back(item);
    return out;
}

VANDRA_REGISTER_COMPONENT(PartCollectScroll, "PartCollectScroll")

}  // namespace game
