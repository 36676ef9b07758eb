#pragma once
#include <functional>
#include <vector>

#include "game/foundation/config/ConfigClothes.h"
#include "game/home/common/TemplateCellSource.h"

namespace game {

class PartCollectItem;

// The collection's pieces on the recycling list of the same object.
class PartCollectScroll : public TemplateCellSource {
  public:
    std::vector<ConfigClothes::Row> dataList;
    std::function<void(PartCollectItem*)> action;

    void FreshData(std::vector<ConfigClothes::Row> rows);
    void ProvideData(engine::GameObject* cell, int index) override;
    // The shown cells.
    std::vector<PartCollectItem*> ShownCells() const;
};

}  // namespace game
