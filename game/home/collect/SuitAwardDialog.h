#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace engine::ui {
class Text;
}

namespace game {

class ClothFigureShow;

// A suit's award (boxed suit id): the figure wearing the suit and the award, and the claim button once every
// piece is owned.
class SuitAwardDialog : public BaseView {
  public:
    engine::Ref<ClothFigureShow> clothFigure;
    engine::Ref<engine::ui::Text> nameLab;
    engine::Ref<engine::GameObject> tipLab;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<engine::GameObject> btnClose;
    int32_t suitId = 0;
    int32_t collectAward = 0;

    void onShow(std::any params) override;
    void OnGetAwardBtn();
    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;

  private:
    void ShowState();
};

}  // namespace game
