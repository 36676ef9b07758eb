#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
class Slider;
}  // namespace engine::ui

namespace game {

// The fruit scene's hidden debug panel (debug builds only): a field-of-view slider, and a level button that
// wins the challenge level at once (empty input) or makes the typed number today's level group.
// Template fields: "levelInput", "slider"; button "ClickGmLevel".
class EatGMUI : public engine::Component {
  public:
    engine::Ref<engine::ui::InputField> levelInput;
    engine::Ref<engine::ui::Slider> slider;

    // Wires the panel's input field ("input") and level button ("btnGo") when the panel is made in code.
    void Bind();
    void OnSliderValueChanged(float value);
    void ClickGmLevel();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
