#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// The general fail dialog: home or replay in the main mode; in the challenge the run's progress, the day's
// tries and a restart of the run (a free try, a share or a video).
class FailDialog : public BaseView {
public:
    engine::Ref<engine::GameObject> btnRestart;
    engine::Ref<engine::GameObject> challengeUI;
    engine::Ref<engine::GameObject> objShare;
    engine::Ref<engine::GameObject> objVideo;
    engine::Ref<engine::ui::Text> txtProgress;
    engine::Ref<engine::ui::Text> txtNum;

    void onBtnHome();
    void onBtnReplay();
    void ClickResetChallenge();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
};

}  // namespace game
