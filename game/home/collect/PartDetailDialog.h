#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Text;
}

namespace game {

class ClothFigureShow;

// A piece not owned yet (boxed clothes id): its name, how it is obtained, and the figure wearing it over
// the default outfit.
class PartDetailDialog : public BaseView {
  public:
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::ui::Text> accessLab;
    engine::Ref<ClothFigureShow> clothFigure;
    engine::Ref<engine::GameObject> btnClose;

    void onShow(std::any params) override;
    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
};

}  // namespace game
