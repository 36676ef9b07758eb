#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// What adding the game to the desktop gives; information only.
class AddDesktopDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> btnClose;
    void onShow(std::any params) override;
    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
