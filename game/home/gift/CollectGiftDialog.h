#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Image;
}

namespace game {

// The one-time award for adding the game to the favourites, shown with its picture. Nothing on this
// platform tells that the game was added, so the award is never due and the button closes the dialog.
class CollectGiftDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> btnReceive;
    engine::Ref<engine::GameObject> btnHasReceive;
    engine::Ref<engine::ui::Image> imgAward;
    engine::Ref<engine::GameObject> btnCollect;
    engine::Ref<engine::GameObject> btnClose;
    int32_t _awardId = 0;
    bool _hasAward = false;

    void onShow(std::any params) override;
    void OnBtnCollect();
    // The claimed look, once the award was taken.
    void Init();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
