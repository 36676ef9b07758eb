#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/helper/AwardData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One award cell: its picture and, when the cell has one, a label in one of three text modes (1 the
// amount, 2 the kind or name with the amount, 3 the name).
class AwardItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> numLab;
    bool isSmall = false;
    float iconScale = 1.f;

    // Nothing for none.
    void setData(const AwardData* data, int txtTp);
    void setData(const AwardData& data, int txtTp) { setData(&data, txtTp); }

    // The label of a record in a text mode; none for a mode that sets no label.
    static std::optional<std::string> LabelText(const AwardData& data, int txtTp);
    // The icon's scale factor for a small cell.
    static float SmallFactor(int type);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
