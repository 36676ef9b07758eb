#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Text;
}

namespace game {

// The daily-challenge entry: today's kind, the simulated pass rate, the theme's awards and the tries left;
// enter spends a free (or extra) try, a share try, or plays a video; the shop opens over it.
class ChallengeDialog : public BaseView {
  public:
    // At most this many theme awards are placed.
    static constexpr int kMaxAwards = 4;

    engine::Ref<engine::ui::Text> txtHelp;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtAwardTip;
    engine::Ref<engine::ui::Text> txtPassRate;
    engine::Ref<engine::ui::Text> txtFreeNum;
    // One theme-award cell, copied per award.
    std::shared_ptr<engine::Template> awardItem;
    engine::Ref<engine::GameObject> objPass;
    engine::Ref<engine::GameObject> help;
    engine::Ref<engine::GameObject> objShare;
    engine::Ref<engine::GameObject> objVideo;
    engine::Ref<engine::GameObject> btnEnter;
    std::vector<engine::Vec3> _localPosList{
        {-170.f, 60.f, 0.f}, {164.f, 66.f, 0.f}, {-90.f, -109.f, 0.f}, {93.f, -106.f, 0.f}};

    void onShow(std::any params) override;

    void ClickEnter();
    void ClickHelp();
    void ClickCloseHelp();
    void ClickShop();

    // Where award i of n (n from 1 to kMaxAwards) sits.
    static engine::Vec3 AwardPosition(int i, int n, const std::vector<engine::Vec3>& localPosList);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    // Coming back from the shop: the tries may have changed there.
    void OnEnable() override;

  private:
    void UpdateChallengeInfo();
    void InitAwards();
    void EnterGame();
    void PreloadScene();

    bool shown_ = false;
    std::vector<engine::Ref<engine::GameObject>> awardCells_;
};

}  // namespace game
