#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ClothFigureShow;

// The player card: the goose in its worn outfit, name and head, career counters, owned skins, trails and
// clothes, and the rank tier of the level to play. It reads the player record once per showing and
// changes nothing.
class PlayerCardDialog : public BaseView {
  public:
    engine::Ref<ClothFigureShow> figureGraphic;
    engine::Ref<engine::ui::Text> registerTxt;
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Image> headIcon;
    engine::Ref<engine::GameObject> infoBtn;
    engine::Ref<engine::ui::Text> eNumTxt;
    engine::Ref<engine::ui::Text> goldNumTxt;
    engine::Ref<engine::ui::Text> skinNumTxt;
    engine::Ref<engine::ui::Text> traillingNumTxt;
    engine::Ref<engine::ui::Text> clothNumTxt;
    engine::Ref<engine::ui::Text> duanTxt;
    engine::Ref<engine::ui::Image> duanIcon;

    void onShow(std::any parameters) override;

    // Owned rows of the skin, trail and (not basic) clothes tables.
    static int32_t GetAnimalNum();
    static int32_t GetTraillingNum();
    static int32_t GetClothesNum();

    void ReadFields(const engine::FieldReader& f) override;

  private:
    void SetHeadInfo();
    void SetRightInfo();
};

}  // namespace game
