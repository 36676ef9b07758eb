#pragma once
#include <algorithm>
#include <any>
#include <array>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Image;
}

namespace game {

// The invitation milestones: the count of invited friends comes from the game server's list; each
// milestone reached and not claimed can be claimed once.
class InviteFriendDialog : public BaseView {
  public:
    // The bar's fill for 0 to 8 friends.
    static constexpr std::array<float, 9> _numList = {0.f,   0.07f, 0.36f, 0.65f, 0.7f,
                                                      0.78f, 0.85f, 0.9f,  1.f};
    static float BarFill(int count) { return _numList[static_cast<size_t>(std::clamp(count, 0, 8))]; }

    engine::Ref<engine::GameObject> awardsParent;
    engine::Ref<engine::GameObject> goFinishTip;
    engine::Ref<engine::GameObject> btnInvite;
    engine::Ref<engine::ui::Image> progressBar;
    std::shared_ptr<engine::Template> awardItem;
    engine::Ref<engine::GameObject> btnClose;
    int _inviteFriendCount = 0;

    void onShow(std::any params) override;
    void OnBtnInvite();
    // Builds the milestones for the count now known.
    void BuildAwards();
    // The reply of the invitation list.
    void OnInviteList(const std::string& reply);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
