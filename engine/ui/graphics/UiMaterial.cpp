/*
 * Builds the preset UI materials and looks up their properties by name. Floats and colours live in
 * separate maps, and each Make call returns a new material, so sharing one is up to the caller.
 */
#include "engine/ui/graphics/UiMaterial.h"

namespace engine::ui {

std::shared_ptr<UiMaterial> UiMaterial::MakeGray() {
    auto m = std::make_shared<UiMaterial>("UI/Gray");
    m->SetFloat("_GrayScale", 0.f);
    return m;
}

std::shared_ptr<UiMaterial> UiMaterial::MakeTextFace() {
    auto m = std::make_shared<UiMaterial>("UI/TextFace");
    m->SetColor("_OutlineColor", Vec4(0.f, 0.f, 0.f, 1.f));
    m->SetFloat("_OutlineWidth", 0.f);
    m->SetFloat("_OutlineSoftness", 0.f);
    m->SetFloat("_FaceDilate", 0.f);
    m->SetColor("_FaceColor", Vec4(1.f));
    return m;
}

float UiMaterial::GetFloat(const std::string& prop, float fallback) const {
    // Uses find rather than operator[], which would insert the missing name and make HasProperty
    // report it from then on.
    auto it = floats_.find(prop);
    return it == floats_.end() ? fallback : it->second;
}

Vec4 UiMaterial::GetColor(const std::string& prop, Vec4 fallback) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine::ui
