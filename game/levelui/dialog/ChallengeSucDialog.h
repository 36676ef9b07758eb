#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// The won daily challenge: the title drops in, the success mark grows, and a second later the shake-the-ball
// dialog opens and the back-home button appears.
class ChallengeSucDialog : public BaseView {
public:
    engine::Ref<engine::GameObject> objTitle;
    engine::Ref<engine::GameObject> objSuccess;
    engine::Ref<engine::GameObject> objPassTip;
    engine::Ref<engine::ui::Text> txtSuc;
    engine::Ref<engine::ui::Text> txtSuc2;
    engine::Ref<engine::GameObject> btnBackHome;
    float titleInitPosY = 0.f;

    void ClickBackHome();
    void ClickShare();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
};

}  // namespace game
