#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventStruct.h"

namespace game {

class LvlAwardTip;
class RankUpTipUI;

// The main mode's top bar: the level label, the coin counter (stored coins plus the level's), and either
// the level-award tip or the rank tip, as the level's row asks.
class NormalModeUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtCoin;
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<RankUpTipUI> rankUpUI;
    engine::Ref<LvlAwardTip> lvlAwardUI;

    void checkLevel();
    void OnUpdateCoin(const EventStruct& e);

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace game
