#pragma once
#include <any>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"

namespace game {

// A suit's pieces (boxed suit id), one cell per piece with its picture in the cell's first child.
class SuitDetailDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<engine::Template> cell;

    void onShow(std::any params) override;
    void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace game
