/*
 * Declares the dialog whose look and claim both depend on _hasAward.
 */
#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// The one-time award for joining the platform's game club; never due on this platform.
class GameClubDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> goTip;
    engine::Ref<engine::GameObject> imgJoin;
    engine::Ref<engine::GameObject> imgReceive;
    engine::Ref<engine::GameObject> awardCon;
    engine::Ref<engine::GameObject> grayAward;
    engine::Ref<engine::GameObject> btnClose;
    // Picks the claim look over the join look and lets OnBtnOperate through.
    bool _hasAward = false;

    void onShow(std::any params) override;
    void OnBtnOperate();
    void CheckGameClubState();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetButtonState();
    // Set by onShow; OnDisable sends its event only when this is true.
    bool shown_ = false;
};

}  // namespace game
