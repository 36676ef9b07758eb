#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/fruit/logic/EatPropType.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class EatAnimalBase;
class EatGMUI;
class EatPropUIItem;
class EatStuckDeadUI;
class GuideUI;

// The fruit scene's HUD: level title (guide) or level play's challenge top bar, difficulty banner, guide,
// hint finger, prop tip and buttons, stuck warning, shadow notice and settings button. The rule engine
// drives it.
//
// Template fields: "txtLevel", "stuckDeadUI", "propCon", "movableTip", "opsTipTrans", "gmUI"; button
// "OnSetBtn"; children "top" and "top/shadowTip".
class EatGameUI : public engine::Component {
  public:
    static constexpr const char* kShadowTip = "top/shadowTip";

    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<EatStuckDeadUI> stuckDeadUI;
    engine::Ref<engine::GameObject> propCon;
    engine::Ref<engine::GameObject> movableTip;
    engine::Ref<engine::GameObject> opsTipTrans;
#ifdef VANDRA_DEBUG_TOOLS
    engine::Ref<EatGMUI> gmUI;
#endif
    std::vector<engine::Ref<EatPropUIItem>> propItems;
    engine::Ref<GuideUI> guideUI;
    engine::Ref<engine::SkeletonAnimation> diffSkeGraphic;

    void ShowMovableTip(bool isShow, EatPropType propType);
    void ShowStuckDeadUI(bool isShow);
    void UpdatePropUI();
    void OnOpsMovableTip(EatAnimalBase* animal);
    void ShowGuideUI();
    void ShowDifficultyUp(int32_t tipType);
    void SetLevel();
    void InitUI() { SetLevel(); }
    void OnSetBtn();
    void OnShowMechanismTip(const EventStruct& e);
    void OnShodowStutterTip(const EventStruct& e);

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    using Self = engine::Ref<EatGameUI>;
    static engine::Task<void> LoadDifficulty(Self self);
    static engine::Task<void> LoadGuide(Self self, engine::Ref<engine::GameObject> goose);
    void Subscribe(bool on);
    bool subscribed_ = false;
    bool diffLoading_ = false;
};

}  // namespace game
