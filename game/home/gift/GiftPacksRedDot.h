#pragma once
#include "engine/core/Component.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/player/award/GiftPackRedDotType.h"

namespace game {

// The red dot of one gift-pack entry: works out whether something waits there and tells the drawer
// ("MainGiftPackRedDot") once it knows.
class GiftPacksRedDot : public engine::Component {
  public:
    GiftPackRedDotType redDotType = GiftPackRedDotType::none;

    void UpdateRedDot();
    void ReadFields(const engine::FieldReader& f) override;

    // The invitation list's reply, the milestones and the claimed record decide the invite dot.
    static bool InviteDotFor(const std::string& reply);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnUpdateRedDot(const EventStruct& evt);
    void SetDot(bool on);
    bool listening_ = false;
};

}  // namespace game
