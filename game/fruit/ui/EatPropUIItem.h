#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fruit/logic/EatPropType.h"

namespace engine::ui {
class Text;
}

namespace game {

// A prop button of the fruit HUD: the count owned, or the add sign; a tap uses one owned prop, or opens
// the prop dialog when none is owned. Nothing is spent once the level is won or lost.
// Template fields: "imgAdd", "txtNum" (its parent is the count badge), "propType" (11, 12 or 13); button
// "OnClick".
class EatPropUIItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imgAdd;
    engine::Ref<engine::ui::Text> txtNum;
    EatPropType propType = EatPropType::None;
    bool hasNum = false;

    void Init();
    void OnClick();

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Start() override { Init(); }
};

}  // namespace game
