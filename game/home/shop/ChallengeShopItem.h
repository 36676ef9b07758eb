#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/config/ConfigShop.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CustomImage;

// One row of the challenge shop: the award, its price in challenge coins or a video, the limit badge and
// the sold-out state.
class ChallengeShopItem : public engine::Component {
  public:
    engine::Ref<CustomImage> imgBg;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtNum;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::ui::Text> txtUnable;
    engine::Ref<engine::ui::Text> txtLimitNum;
    engine::Ref<engine::GameObject> objLimitTime;
    engine::Ref<engine::GameObject> objLimitNum;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::GameObject> btnVideo;
    engine::Ref<engine::GameObject> btnSoldOut;
    bool canBuy = false;
    // The prop kinds of both modes, whose icons are drawn a little smaller.
    static constexpr std::array<int32_t, 6> probList{6, 7, 8, 11, 12, 13};

    int Index() const { return index_; }
    const ConfigShop* row() const { return cfgShop_.get(); }

    // The cell's entry point from the list.
    void ScrollCellIndex(int index, const ConfigShop::Row& row, int32_t bought);
    void SetData(int index, const ConfigShop::Row& row, int32_t bought);
    void SetSoldOut(bool isVideo, bool soldOut);
    void ClickBuy();
    void ClickVideo();

    void ReadFields(const engine::FieldReader& f) override;

  private:
    void BuySuccess();

    ConfigShop::Row cfgShop_;
    int index_ = 0;
};

}  // namespace game
