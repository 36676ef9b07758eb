#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class Text;
}

namespace game {

// The challenge-coin counter: while enabled it shows the player's challenge coins, again on every
// "ChallengeCoin". Its text is the first text among its children.
class ChallengeCoinUI : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> txtCoin;

    void OnChallengeCoin(const EventStruct& es);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show();
};

}  // namespace game
