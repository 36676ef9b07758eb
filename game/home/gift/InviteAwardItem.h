#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"
#include "game/foundation/helper/AwardData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One invitation milestone: its award, the friends it needs, a glow and a wobble while it can be claimed,
// the claimed mark once it was.
class InviteAwardItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtNum;
    engine::Ref<engine::ui::Text> txtInviteNum;
    engine::Ref<engine::ui::Image> imageLight;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> goHasReceive;
    AwardData _award;
    int _numIdx = 0;
    engine::TweenPtr _lightTween;
    engine::TweenPtr _buttonTween;
    bool _canReceive = false;

    // count invited friends; row [need, award id].
    void InitAward(int count, const std::vector<int>& row);
    void OnReceiveAward();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override { StopAnimations(); }

  private:
    void StartAnimations();
    void StopAnimations();
};

}  // namespace game
