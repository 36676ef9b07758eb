#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/foundation/common/event/EventStruct.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ComboUI;
class DeadTipUI;
class GuideUI;

// The level screen's interface root: loads the combo counter, the stuck warning, the mode top bar and the
// challenge's zoom hint, warms the win-screen rows, and answers the level's events with what the player
// sees. It changes the level only through the pause flag (its pause button) and the "stuck_count" counter.
class GameScene : public engine::Component {
public:
    static inline const std::string kShadowTip = "top/shadowTip";

    // Set in the scene.
    engine::Ref<engine::GameObject> btns;
    engine::Ref<engine::GameObject> movableTip;
    engine::Ref<engine::ui::Text> txtMovableTip;
    engine::Ref<engine::ui::InputField> txtGmLevelInput;
    engine::Ref<engine::GameObject> opsTipTrans;
    engine::Ref<engine::GameObject> gmObj;
    engine::Ref<engine::GameObject> topTrans;
    // Filled at run time.
    engine::Ref<DeadTipUI> deadTipUI;
    engine::Ref<ComboUI> comboUI;
    engine::Ref<GuideUI> guideUI;
    engine::Ref<engine::SkeletonAnimation> diffSkeGraphic;
    bool isNormalMode = true;

    void ClickPause();
    void ClickGmLevel();

    void OnUseProp(const EventStruct& e);
    void OnMovableTip(const EventStruct& e);
    void OnDeadTip(const EventStruct& e);
    void OnPlayCombo(const EventStruct& e);
    void OnPlayDifficultyUp(const EventStruct& e);
    void OnCheckGuide(const EventStruct& e);
    void OnShowMechanismTip(const EventStruct& e);
    void OnOpsMovableTip(const EventStruct& e);
    void OnShadowStutter(const EventStruct& e);
    void OnLastMove(const EventStruct& e);

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Self = engine::Ref<GameScene>;
    static engine::Task<void> LoadCombo(Self self);
    static engine::Task<void> LoadDeadTip(Self self);
    static engine::Task<void> LoadTopBar(Self self);
    static engine::Task<void> LoadDifficultyTip(Self self);
    static engine::Task<void> LoadGuide(Self self, engine::Ref<engine::GameObject> goose);
    static engine::Task<void> LoadMechanismTip(Self self, int32_t kind);
    void PlayDifficulty();
    void Subscribe(bool on);

    bool diffLoading_ = false;
    std::string diffAnimation_;
};

}  // namespace game
