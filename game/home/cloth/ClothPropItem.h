#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigClothes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One choice of the dress-up list: a piece of clothing or a suit (id 0: "无", no suit).
class ClothPropItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> yellowBg;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::GameObject> newImg;
    engine::Ref<engine::GameObject> gouImg;
    engine::Ref<engine::ui::Text> nameLab;
    ConfigClothes::Row config;
    bool isSuit = false;
    int32_t PartId = 0;

    void SetData(int32_t id, bool suit);
    void SetIcon();
    void setChooseId(int32_t id);
    bool isSelect() const;
    bool isNew() const;
    void setNew(bool on);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
