#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

// The debug panel inside the settings dialog; its handlers are bound to its buttons and toggles by the
// view template. Debug builds only (VANDRA_DEBUG_TOOLS).
class GmSetMng : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> gmSwithSkip;
    engine::Ref<engine::ui::Toggle> gmSwithGreenBg;
    int32_t gmClickCount = 0;

    void OnClickGm();
    void ClickGmLevel();
    void ClickGmLvUp();
    void ClickGmLvDown();
    void ClickSkip();
    void ClickGetAllReward();
    void ClickNextDay();
    void ClickAddCoin();
    void ClickSwitchSkipLvl();
    void ClickSwitchGreenBg();
    void OnBtnCopyLocalData() {}
    void ClickChallengeDay();

    void ReadFields(const engine::FieldReader& f) override;

    static inline const char* kSkipPlacement = "跳关";
    static inline const char* kUpdateChallenge = "gm_update_challenge";

protected:
    void Awake() override;

private:
    void BindClicks(const engine::FieldReader& f);
};

}  // namespace game
