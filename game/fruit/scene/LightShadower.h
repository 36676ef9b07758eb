#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine {
class Light;
}

namespace game {

// The fruit scene light's shadow switch: shadows by the configuration and the player's choice, the
// frame-rate monitor on while shadows are on and the player never chose by hand.
// Template field: "lightObj" (path of the light; its own object when left out).
class LightShadower : public engine::Component {
  public:
    engine::Ref<engine::Light> lightObj;

    bool isShowShadow() const;
    void CheckOpenShadow();
    void CheckEnableMonitor();
    void SetEnableMonitor(bool enable);
    void updateShaowState(const EventStruct& e);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetShadows(bool on);
    bool listening_ = false;
};

}  // namespace game
