#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// The toast: shows its text, waits a second, shrinks away in 0.2 s and deactivates itself, which frees it
// for the next toast. It never goes through hide().
class TipUI : public BaseView {
  public:
    // The toast's label.
    engine::Ref<engine::ui::Text> lblDesc;

    void onShow(std::any params) override;
    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
