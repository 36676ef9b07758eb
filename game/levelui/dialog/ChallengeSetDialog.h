#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// The daily challenge's pause: the run's progress, the day's tries, and replay (a free try, a share or a
// video), home and continue. Leaving or replaying counts as a lost run and breaks the win streak.
class ChallengeSetDialog : public BaseView {
public:
    engine::Ref<engine::ui::Text> txtProgress;
    engine::Ref<engine::ui::Text> txtFreeNum;
    engine::Ref<engine::GameObject> imgShare;
    engine::Ref<engine::GameObject> imgVideo;

    void ClickReplay();
    void ClickHome();
    void ClickContinue();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;

private:
    void ShowTries();
    void Restart();
};

}  // namespace game
