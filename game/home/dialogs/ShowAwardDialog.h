#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/helper/AwardData.h"
#include "game/foundation/helper/AwardDialgParam.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class GridLayoutGroup;
}

namespace game {

// The award pop-up: one cell per award (up to six; a longer list is laid out as six), spaced and scaled
// by how many there are. The caller's callback runs once, when the pop-up goes away.
class ShowAwardDialog : public BaseView {
  public:
    static constexpr size_t kRows = 6;

    // Holds the cells; its first child is the cell template with an AwardItem.
    engine::Ref<engine::GameObject> itemCon;
    AwardDialgParam _param{std::vector<int32_t>{101}, nullptr};
    std::array<engine::Vec2, kRows> _spaceList{
        {{0.f, 0.f}, {120.f, 70.f}, {30.f, 70.f}, {30.f, 70.f}, {30.f, 70.f}, {30.f, 70.f}}};
    std::array<float, kRows> _scaleList{{1.f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f}};

    void onShow(std::any parameters) override;
    // Applies the table row of count (the row of six beyond six); nothing for none.
    void SetAwardSize(size_t count);
    static float GetIconScale(int32_t tp);
    void OnClickClose();

    // The awards a parameter shows: its prepared records, then its ids.
    static std::vector<AwardData> AwardsOf(const AwardDialgParam& param);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void OnDisable() override;

  private:
    void RunCallback();
    engine::Ref<engine::ui::GridLayoutGroup> grid() const;
};

}  // namespace game
