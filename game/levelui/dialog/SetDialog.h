#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// Pause and settings of the main mode, also the settings of the home screen: in a level it offers continue,
// replay, home and skip (for a video); on the home screen only its close button.
class SetDialog : public BaseView {
public:
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::ui::Text> uidLab;

    void onShow(std::any params) override;
    void ClickContinue();
    void ClickReplay();
    void ClickHome();
    void ClickClose();
    void ClickSkip();

    void ReadFields(const engine::FieldReader& f) override;

    static inline const std::string kDebugPanel = "Assets/uiPrefab/GmPanel";

  private:
    void SkipGrant();
    void AddDebugPanel();

    engine::Ref<engine::GameObject> debugPanel_;
};

}  // namespace game
