#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The player's head and name: the login record's when there is one, else "我" and the head picture 1000.
// A button on the same object opens the player's card.
class PlayerHeadInfo : public engine::Component {
public:
    static constexpr int kDefaultHead = 1000;

    engine::Ref<engine::ui::Image> headIcon;
    engine::Ref<engine::ui::Text> nameLab;

    // Fills name and head; also the listener of "UpdateUserInfo".
    void SetHead(const EventStruct& es);
    // Opens "PlayerCardDialog" on the dialog layer.
    void ClickHead();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
