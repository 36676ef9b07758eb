#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Image;
}

namespace game {

class SignBoxItem;
class SignDayBtn;

// The seven-day sign-in: a tab per day; today one of three boxes is opened for an award drawn by weight,
// the two others are revealed and can be taken together by one video.
class LuckySignDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> dayBtnItem;
    engine::Ref<engine::GameObject> allGetBtn;
    engine::Ref<engine::GameObject> awardCon;
    engine::Ref<engine::GameObject> boxCon;
    engine::Ref<engine::GameObject> hasGetCon;
    engine::Ref<engine::GameObject> curDayCon;
    // Tab label colours.
    engine::Vec4 grayMat{0.54f, 0.54f, 0.54f, 1.f};
    engine::Vec4 yellowMat{0.64f, 0.37f, 0.06f, 1.f};
    engine::Vec4 blueMat{0.08f, 0.42f, 0.66f, 1.f};
    engine::Vec4 pinkMat{0.76f, 0.09f, 0.36f, 1.f};
    engine::Ref<engine::ui::Image> dayImg;
    // Preview pictures of the days to come (addresses).
    std::vector<std::string> daySprites;
    std::vector<engine::Ref<SignDayBtn>> _tabLists;
    std::vector<engine::Ref<SignBoxItem>> boxs;

    // The draw: the index of the weight a draw in [0, 1] lands on.
    static int DrawIndex(const std::vector<int32_t>& weights, double unit);
    // The preview picture of a day to come.
    static int PreviewIndex(int32_t day) { return day - 2 < 0 ? 0 : (day - 2 > 6 ? 6 : day - 2); }
    // Today's ids: the drawn one, then the others of the row (those unequal to it), in random order.
    static std::vector<int32_t> DayAwardIds(const std::vector<int32_t>& rowIds, int32_t drawn);

    void onShow(std::any params) override;
    void initCurDay();
    void clickTab(SignDayBtn* tab);
    void setTab(SignDayBtn* tab);
    void showDayAward(int32_t day);
    void clickBox(SignBoxItem* box);
    void onAllGetBtn();
    SignDayBtn* clickedTab() const { return _clickTab.get(); }

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    void RevealOthers();

    engine::Ref<SignDayBtn> _clickTab;
};

}  // namespace game
