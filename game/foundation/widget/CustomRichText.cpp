/*
 * Gives a label its own face material and writes the configured colours and widths into it.
 * Initialize finds the label and copies the material once; UpdateRichText runs at each enabling
 * and calls Initialize itself if that has not succeeded yet.
 */
#include "game/foundation/widget/CustomRichText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiMaterial.h"

namespace game {

void CustomRichText::ReadFields(const engine::FieldReader& f) {
    fontColor = f.GetColor("fontColor", fontColor);
    fontSoftness = f.Get<float>("fontSoftness", fontSoftness);
    fontDilate = f.Get<float>("fontDilate", fontDilate);
    outlineColor = f.GetColor("outlineColor", outlineColor);
    outlineWidth = f.Get<float>("outlineWidth", outlineWidth);
    if (auto* o = f.Object("textComponent")) textComponent = o->GetComponent<engine::ui::Text>();
}

void CustomRichText::Awake() {
    if (!isInitialized) Initialize();
}

bool CustomRichText::Initialize() {
    // A label named by the "textComponent" field takes precedence; otherwise the one on this
    // object is used.
    if (!textComponent) textComponent = GetComponent<engine::ui::Text>();
    engine::ui::Text* text = textComponent.get();
    if (!text) {
        engine::Log::Error("CustomRichText需要富文本组件: " + gameObject()->path());
        // isInitialized stays false here, so the next enabling tries again.
        return false;
    }
    if (text->fontSharedMaterial() && !materialInstance) {
        // Labels can share one face material, so writing to it directly would restyle the others
        // too. The materialInstance test keeps a repeated call from making a second copy.
        materialInstance = std::make_shared<engine::ui::UiMaterial>(*text->fontSharedMaterial());
        text->setFontSharedMaterial(materialInstance);
    }
    isInitialized = true;
    return true;
}

void CustomRichText::OnEnable() { UpdateRichText(); }

void CustomRichText::UpdateRichText() {
    if (!isInitialized && !Initialize()) return;
    engine::ui::Text* text = textComponent.get();
    if (!text) return;
    // Without a shared material to copy, Initialize still succeeds and the label's own
    // fontMaterial is written instead.
    std::shared_ptr<engine::ui::UiMaterial> target = materialInstance ? materialInstance : text->fontMaterial();
    if (!target) return;
    target->SetColor("_OutlineColor", outlineColor);
    target->SetFloat("_OutlineWidth", outlineWidth);
    target->SetFloat("_OutlineSoftness", fontSoftness);
    target->SetFloat("_FaceDilate", fontDilate);
    target->SetColor("_FaceColor", fontColor);
    text->SetVerticesDirty();
    text->SetMaterialDirty();
}

void CustomRichText::OnDestroy() { materialInstance.reset(); }

VANDRA_REGISTER_COMPONENT(CustomRichText, "CustomRichText")

}  // namespace game
