#pragma once
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class PartCollectItem;
class PartCollectScroll;

// The dress-up collection: the parts tab (pieces whose eggs fill a staged egg bar with an award per stage)
// and the suits tab (a suit's award once every piece is owned).
class PartColletDialog : public BaseView {
  public:
    std::vector<engine::Ref<engine::GameObject>> mainTabs;
    engine::Ref<engine::GameObject> tgGroup;
    engine::Ref<PartCollectScroll> partScroll;
    engine::Ref<engine::GameObject> suitContent;
    std::shared_ptr<engine::Template> suitItem;
    engine::Ref<engine::ui::Image> proImg;
    engine::Ref<engine::ui::Text> awardDesc;
    engine::Ref<engine::ui::Text> proLab;
    engine::Ref<engine::ui::Text> collectLab;
    engine::Ref<engine::GameObject> btnClose;
    int mainTabIdx = -1;
    int subTabIdx = -1;
    std::vector<engine::Ref<engine::ui::Toggle>> toggles;
    bool isLoad0 = false;
    bool isLoad1 = false;
    bool hasBoxAward = false;

    void onShow(std::any params) override;
    void onTabBtnClick(int idx);
    void SetSubTab(int idx);
    void OnGetEggAward();
    void PartReceiveCallBack(PartCollectItem* cell);
    // The listed pieces of the sub-tab, sorted.
    std::vector<int32_t> PieceIds() const;
    void SetAward();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetMainTabIdx(int idx);
    void LoadPieces();
    void LoadSuitItems();
    void RefreshCollectLab();
    void RefreshTabRed(int idx);
    void AfterAward(int32_t awardId);
    void OnSuitClaimed(const EventStruct& evt);
    engine::GameObject* AwardObject() const;
};

}  // namespace game
