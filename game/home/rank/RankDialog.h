/*
 * Declares the dialog's layout sizes, its row pool and the state of its two tabs. The size
 * functions depend on ItemTotalHeight, which Awake sets.
 */
#pragma once
#include <any>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"
#include "sdk/facade/SdkRecords.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class RankItem;

// The older world and friends leaderboard with a fixed-height list of its own; nothing opens it.
class RankDialog : public BaseView {
  public:
    float itemHeight = 110.f;
    float itemSpacing = 6.f;
    float topOffset = 5.f;
    int extraItemCount = 2;
    // itemHeight plus itemSpacing: the distance from one row to the next.
    float ItemTotalHeight = 116.f;
    // Rows kept filled at once, extraItemCount included; ShowBoard works it out.
    int visibleItemCount = 0;
    int totalItemCount = 0;
    int startIndex = 0;

    std::vector<engine::Ref<engine::GameObject>> tabs;
    engine::Ref<engine::ui::ScrollRect> worldScroll;
    engine::Ref<engine::GameObject> friendView;
    engine::Ref<RankItem> myItem;
    engine::Ref<engine::GameObject> btnClose;
    std::shared_ptr<engine::Template> rankPrefab;
    // The rows made so far, in use or hidden.
    std::vector<engine::Ref<RankItem>> rankItemPool;
    // The rows in use, keyed by their index in entries.
    std::map<int, engine::Ref<RankItem>> activeItems;
    std::vector<tavik::PersonRankData> entries;
    // -1 until a tab is selected.
    int tabIndex = -1;
    // Negative: not answered yet; above 0: the friends view may show.
    int friendState = -1;
    std::array<int, 2> reportFlags{};
    // Set when the request starts, not when it ends.
    bool loaded = false;

    float ContentHeight(int total) const;
    float RowY(int index) const;
    int StartIndexFor(float offset, int total) const;

    void onShow(std::any params) override;
    void SelectTab(int index);
    // Brings the rows in line with startIndex.
    void RefreshRange();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;

  private:
    void LoadWorld();
    void ShowBoard(const std::vector<tavik::PersonRankData>& board);
};

}  // namespace game
