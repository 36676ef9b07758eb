#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigRank.h"

namespace game {

// The rank tip of the main-mode bar: the tier that winning this level reaches, or else the places that
// winning it gains in the on-device ranking. The promised rise is drawn once and kept for the whole run,
// so the win screen applies the very number shown; the win screen clears it.
class RankUpTipUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> rankCon;
    engine::Ref<engine::GameObject> duanCon;
    engine::Ref<engine::ui::Image> duanIcon;
    engine::Ref<engine::ui::Text> rankLab;

    // The promised rise; drawn when none is held (Draw). -1 clears it.
    static int32_t upRank();
    static void setUpRank(int32_t v);
    // The rise for a stored rank: 0 for rank 1, else a draw from base/50 to base/20 (base 10000 without a
    // rank), at least 1.
    static int32_t Draw(int32_t rank);

    void checkUp();
    // The tier winning the current level reaches, when above the current one; none otherwise.
    ConfigRank::Row CheckNextLevelDuanUp() const;

    void ReadFields(const engine::FieldReader& f) override;

private:
    static inline int32_t _upRank = -1;
};

}  // namespace game
