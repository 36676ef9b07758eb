#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigLevel.h"
#include "game/home/AwardItem.h"

namespace game {

// The level-award tip of the main-mode bar: which award the next award level brings and how many levels
// away it is.
class LvlAwardTip : public engine::Component {
public:
    engine::Ref<engine::ui::Text> descLab;
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::ui::Image> typeImg;
    engine::Ref<AwardItem> awardItem;

    // Fills the tip from the first level at or after conf's whose award (loop award when isLoop) is set;
    // hides it when there is none or the award is not in the award table.
    void check(const ConfigLevel& conf, bool isLoop);

    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
