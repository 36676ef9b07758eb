#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/RecycleCellSource.h"
#include "engine/ui/widgets/RecycleDataSource.h"
#include "game/foundation/config/ConfigShop.h"

namespace engine::ui {
class RecycleList;
}

namespace game {

// Cells and their contents for the shop's recycling list: spare cells wait on a stack; each cell is filled
// with its row and the row's bought count.
class ChallengeShopScroll : public engine::Component,
                            public engine::ui::RecycleCellSource,
                            public engine::ui::RecycleDataSource {
  public:
    // With this many rows or fewer the list does not scroll.
    static constexpr int kStillRows = 6;

    std::shared_ptr<engine::Template> item;
    int totalCount = -1;
    std::vector<ConfigShop::Row> dataList;
    std::map<int32_t, int32_t> buyRecord;

    void InitData(std::vector<ConfigShop::Row> rows);
    // Fills every shown cell again (after a purchase); the order stays.
    void UpdateItem();

    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::GameObject* cell) override;
    void ProvideData(engine::GameObject* cell, int index) override;

    engine::ui::RecycleList* list() const;
    void ReadFields(const engine::FieldReader& f) override;

  private:
    std::vector<engine::Ref<engine::GameObject>> pool_;
};

}  // namespace game
