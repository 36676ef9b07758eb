#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
class UiMaterial;
}  // namespace engine::ui

namespace game {

// Outline and face settings of a rich-text label, applied to its own copy of the label's face material each
// time the component is enabled.
class CustomRichText : public engine::Component {
public:
    engine::Vec4 fontColor{1.f, 1.f, 1.f, 1.f};
    float fontSoftness = 0.f;
    float fontDilate = 0.f;
    engine::Vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 0.f;
    engine::Ref<engine::ui::Text> textComponent;
    std::shared_ptr<engine::ui::UiMaterial> materialInstance;
    bool isInitialized = false;

    // Writes the colours and widths into the material and redraws the label.
    void UpdateRichText();
    void GetRichTextMaterial() {}

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool Initialize();
};

}  // namespace game
