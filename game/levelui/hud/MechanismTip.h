#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

// The slide-in hint for a goose kind: its text and icon slide in from the left, stay two seconds, slide out
// and the widget destroys itself. For the elephant a swiping finger shows the way to turn it.
class MechanismTip : public engine::Component {
public:
    static constexpr float kHiddenX = -400.f;

    engine::Ref<engine::ui::Text> tipText;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::ui::RectTransform> rectTip;
    engine::Ref<engine::ui::Image> imgMechanism;

    // Moves the panel out of view.
    void InitUI();
    // Fills and plays the hint for a kind 1 to 9.
    void setData(int32_t kind);

    void ReadFields(const engine::FieldReader& f) override;

private:
    void PlaceFinger();
};

}  // namespace game
