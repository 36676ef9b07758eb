#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/view/BaseView.h"
#include "game/home/skin/SkinDrawPool.h"
#include "game/home/skin/SkinRow.h"

namespace engine::ui {
class Text;
class Toggle;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class SkinItem;

// The skins screen: the goose skins (tab 0) and the trails (tab 1) to choose from, and the coin draw of an
// item not owned yet. Opened with the boxed tab index (none: skins).
class SkinDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> tgGroup;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ui::ScrollRect> scroll;
    std::shared_ptr<engine::Template> itemPrefab;
    engine::Ref<engine::GameObject> titleAnimal;
    engine::Ref<engine::GameObject> titleTrailing;
    engine::Ref<engine::GameObject> txtAnimalTip;
    engine::Ref<engine::GameObject> btnAnimalSlot;
    engine::Ref<engine::GameObject> btnTrailingSlot;
    engine::Ref<engine::ui::Text> txtGold;
    engine::Ref<engine::ui::Text> txtSlotGold;
    engine::Ref<engine::GameObject> btnClose;

    std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    int currentTabIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> itemObjects;
    std::vector<SkinRow> animalList;
    std::vector<SkinRow> trailingList;
    SkinDrawPool accessRequirements;

    void onShow(std::any params) override;
    // Builds the current tab.
    void InitializeItems();
    // The draw button of the current tab.
    void ClickSlot();
    // The price of the current tab's draw, from the tuning table.
    int32_t DrawPrice() const;

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnCloseSlotAward(const EventStruct& evt);
    void RefreshChoices();
    void SelectTab(int index);
};

}  // namespace game
