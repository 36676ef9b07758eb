#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/home/carousel/LoopScrollViewData.h"

namespace game {

class LoopScrollViewItem;

// The level-background carousel: one item per background row in a looping row, the centre item raised and
// larger. Next and previous turn the row one place; an unlocked background that comes to rest in the
// centre is stored as the player's and redraws the board's background ("ChangeLevelBg").
class LoopScrollView : public engine::Component {
  public:
    static constexpr float kSpacing = 100.f;
    static constexpr float kCentreLift = -20.f;

    // Picture address of each background, in table order.
    std::vector<std::string> roomTextures;
    // Template address of one item.
    std::string itemPrefab;
    engine::Ref<engine::GameObject> itemParent;
    int startIndex = 1;
    std::vector<engine::Ref<LoopScrollViewItem>> itemList;
    std::map<int, LoopScrollViewData> map;
    bool isInit = true;

    void InitializeItems();
    void SetDefaultIndex(int index);
    void LeftMove();
    void RightMove();
    void OnNextButtonClick() { LeftMove(); }
    void OnPrevButtonClick() { RightMove(); }
    // The centre place of a row of count items.
    static int CentreSlot(int count) { return count > 0 ? (count - 1) / 2 : 0; }

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void OnEnable() override;

  private:
    void Turn(int step);
};

}  // namespace game
