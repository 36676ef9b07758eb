#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace game {

class NoAdUI;

// The fail dialog of a goose that failed the level (a bomb, a countdown, the farmer): revive for a no-ad
// ticket or a video, or close to the general fail dialog.
class MovableFailDialog : public BaseView {
public:
    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::GameObject> objBomb;
    engine::Ref<engine::GameObject> objFarmer;
    engine::Ref<NoAdUI> adUI;

    // The failing goose's kind (a MovableType, or its number).
    void onShow(std::any params) override;
    void ClickRevive();
    void ClickClose();

    void ReadFields(const engine::FieldReader& f) override;

private:
    void Revive();
};

}  // namespace game
