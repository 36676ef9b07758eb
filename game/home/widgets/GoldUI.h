#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class Text;
}

namespace game {

// The coin counter: shows the player's coins when enabled and on every "UpdateGold".
class GoldUI : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> goldLab;

    void OnUpdateGold(const EventStruct& es);
    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Show();
};

}  // namespace game
