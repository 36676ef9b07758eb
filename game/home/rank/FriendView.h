#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

// Where the platform's friend ranking would be drawn; this platform gives none.
class FriendView : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> RankBody;
    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
