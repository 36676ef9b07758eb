#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/RecycleCellSource.h"
#include "engine/ui/widgets/RecycleDataSource.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class RecycleList;
class RectTransform;
}  // namespace engine::ui

namespace game {

// The leaderboard list's cells and their content: rows from rank 4 on, on the recycling list of the same
// object. Spare cells wait on a stack.
class ChallengeRankScroll : public engine::Component,
                            public engine::ui::RecycleCellSource,
                            public engine::ui::RecycleDataSource {
  public:
    engine::Ref<engine::ui::RectTransform> contentRect;
    std::shared_ptr<engine::Template> item;
    int totalCount = -1;
    std::vector<engine::Ref<engine::GameObject>> pool;
    std::vector<tavik::PersonRankData> dataList;
    int itemType = 0;

    // Shows these rows from the first cell.
    void FreshData(std::vector<tavik::PersonRankData> rows, int type);

    engine::GameObject* GetObject(int index) override;
    void ReturnObject(engine::GameObject* cell) override;
    void ProvideData(engine::GameObject* cell, int index) override;

    engine::ui::RecycleList* list() const;
    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
