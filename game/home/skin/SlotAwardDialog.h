#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigAward.h"
#include "game/foundation/view/BaseView.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// Reveals one award that its opener already granted (boxed award id): a ball opens, then the title shows
// with the award; a skin, trail or piece of clothing can be put to use at once. Tells "CloseSlotAwardDlg"
// whenever it goes away.
class SlotAwardDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> itemCon;
    engine::Ref<engine::GameObject> SkinCon;
    engine::Ref<engine::GameObject> btnUse;
    engine::Ref<engine::GameObject> bgTrailing;
    engine::Ref<engine::GameObject> objBall;
    engine::Ref<engine::ui::Image> imgSkin;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtTip;
    engine::Ref<engine::SkeletonAnimation> skeTitle;
    engine::Ref<engine::SkeletonAnimation> skeBall;
    engine::Ref<engine::GameObject> btnClose;
    ConfigAward::Row cfgAward;
    bool isInit = true;

    // The tip and picture folder of a usable award type (2 skin, 3 trail, 4 clothing); empty otherwise.
    static const char* TipText(int32_t type);
    static const char* Folder(int32_t type);
    static bool IsUsable(int32_t type) { return type == 2 || type == 3 || type == 4; }

    void onShow(std::any params) override;
    void OnClickUse();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void OnBallOpened();
    void ShowAward();
    bool shown_ = false;
};

}  // namespace game
