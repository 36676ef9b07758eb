#pragma once
#include <memory>

#include "engine/ui/graphics/Image.h"

namespace game {

// An image that turns grey through its material's "_GrayScale" property.
class CustomImage : public engine::ui::Image {
public:
    bool isGray = false;
    // The grey material; a copy of it replaces a material that has no "_GrayScale".
    std::shared_ptr<engine::ui::UiMaterial> grayMaterial;

    bool IsGray() const { return isGray; }
    void setIsGray(bool on);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
