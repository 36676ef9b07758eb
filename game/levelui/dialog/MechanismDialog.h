#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// The introduction of a new goose kind: its name, its rule (with the kind's configured count) and its
// animated figure; closing it shows the kind's slide-in hint.
class MechanismDialog : public BaseView {
public:
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtDesc;
    engine::Ref<engine::GameObject> goNewTip;
    engine::Ref<engine::SkeletonAnimation> figureGraphic;
    // By kind - 1 (Bomb 1 to Switch 9).
    std::vector<std::string> mNames;
    std::vector<std::string> desc;
    int32_t _mechanismType = 0;

    MechanismDialog();

    // The kind, 1 to 9.
    void onShow(std::any params) override;
    void ClickClose();

    void ReadFields(const engine::FieldReader& f) override;

private:
    void ShowFigure();
};

}  // namespace game
