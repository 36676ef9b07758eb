#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/home/common/TemplateCellSource.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace game {

// The leaderboard list's rows from rank 4 on, on the recycling list of the same object.
class ChallengeRankScroll : public TemplateCellSource {
  public:
    engine::Ref<engine::ui::RectTransform> contentRect;
    int totalCount = -1;
    std::vector<tavik::PersonRankData> dataList;
    int itemType = 0;

    // Shows these rows from the first cell.
    void FreshData(std::vector<tavik::PersonRankData> rows, int type);
    void ProvideData(engine::GameObject* cell, int index) override;

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
