#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/view/BaseView.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {

class DayTaskItem;

// Today's tasks with their progress, feathers and awards; claimed feathers fly to the bar at the top, and
// when the bar is full the gift box at its end gives a random piece of clothing.
class DayTaskDialog : public BaseView {
  public:
    static constexpr float kBarWidth = 500.f;
    static constexpr float kBarHeight = 100.f;

    engine::Ref<engine::ui::RectTransform> maskTrans;
    engine::Ref<engine::SkeletonAnimation> boxFigure;
    engine::Ref<engine::ui::Text> proLab;
    engine::Ref<engine::ui::ScrollRect> scroll;
    std::shared_ptr<engine::Template> itemPreb;
    engine::Ref<engine::GameObject> helpkuang;
    std::vector<engine::Ref<DayTaskItem>> taskItems;
    int32_t totalFeather = 100;
    int32_t _giftState = 0;

    // The bar's width for feathers of a total: 0 to the full width (empty for a total of 0 or less).
    static float BarWidth(int32_t feather, int32_t total);
    // Today's ids in display order: claimable first, then by state (0 before 2), then by id.
    static void SortTasks(std::vector<int32_t>& ids, const std::function<int32_t(int32_t)>& stateOf);

    void onShow(std::any params) override;
    void SetTaskPro();
    void FreshGiftBox();
    void FreshTaskItems();
    void TaskProgressEvt(const EventStruct& evt);
    void EvtCallBack(DayTaskItem* item);
    void flyFeatherAni(DayTaskItem* item, std::function<void()> finishCb);
    void ClickGiftBox();
    void CloseUI() { hide(); }

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void GrowBar();
};

}  // namespace game
