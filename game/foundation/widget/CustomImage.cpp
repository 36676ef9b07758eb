#include "game/foundation/widget/CustomImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"

namespace game {

void CustomImage::ReadFields(const engine::FieldReader& f) {
    Image::ReadFields(f);
    isGray = f.Get<bool>("isGray", isGray);
    if (f.Has("grayMaterial")) grayMaterial = engine::ui::MaterialFromJson(f.json().at("grayMaterial"));
}

void CustomImage::setIsGray(bool on) {
    isGray = on;
    // A graphic without a material draws with the default one, which has no grey property either.
    const auto& current = material();
    if (!current || !current->HasProperty("_GrayScale")) {
        auto source = grayMaterial ? grayMaterial : engine::ui::UiMaterial::MakeGray();
        setMaterial(std::make_shared<engine::ui::UiMaterial>(*source));
    }
    material()->SetFloat("_GrayScale", on ? 1.f : 0.f);
    SetMaterialDirty();
}

VANDRA_REGISTER_COMPONENT(CustomImage, "CustomImage")

}  // namespace game
