#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// The gift-packs drawer of the home screen: an arrow slides it open on four level-gated entries (collect
// gift, add to desktop, invite friends, game club), each opening its dialog; its own red dot sums the
// entries' dots, falling back on a first-visit hint.
class GiftPacksUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> btnArrow;
    engine::Ref<engine::GameObject> redDot;
    engine::Ref<engine::ui::RectTransform> tfBtnBg;
    engine::Ref<engine::GameObject> tfContainer;
    bool isShow = false;
    int _count = 0;

    void OnArrowBtn();
    void OnCollectGift();
    void OnAddDesktop();
    void OnInviteFriend();
    void OnGameClub();
    void SetFirstRedTip();
    void OnGameClubBtnTap();
    // The screen point of a rectangle's top-left corner; (0, 0) outside a canvas (logged).
    static engine::Vec2 GetUITopLeftCorner(engine::ui::RectTransform* element);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnUpdateRedDot(const EventStruct& evt);
    void OnSetGameClubBtn(const EventStruct&) {}
    void OnEnableGameClubBtn(const EventStruct&) {}
    // Steps 2 and 3 of the drawer dot; false when the first-visit hint decides.
    bool DotFromEntries();
    // Opens a view when the player's level reaches the entry's; else the toast with that level.
    bool Gate(int32_t openLevel);
};

}  // namespace game
