#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/view/BaseView.h"
#include "game/fruit/logic/EatPropType.h"

namespace engine::ui {
class Text;
}

namespace game {

class NoAdUI;

// The fruit prop dialog: grants one use of a prop for a no-ad ticket or a rewarded video; the prop is
// applied at once, never added to the inventory. It pauses the level while it is open.
class SheepPropDialog : public BaseView {
  public:
    engine::Ref<engine::GameObject> imgTitles;
    engine::Ref<engine::GameObject> imgMovables;
    engine::Ref<engine::ui::Text> txtDesc;
    engine::Ref<NoAdUI> adUI;
    EatPropType propType = EatPropType::None;
    // By prop index: Eliminate, Remove, Fresh.
    std::vector<std::string> descArr{"选择$种水果直接消除", "选择$只鹅鹅挪走", "随机$只鹅鹅调转方向"};
    std::vector<std::string> propNames{"羊消除", "羊挪走", "羊刷新"};
    std::string propName;
    int32_t propIndex = 0;

    // An EatPropType (or its number).
    void onShow(std::any params) override;
    // Remove 1, Fresh 2, any other 0.
    static int32_t getPropIndex(EatPropType type);
    void ColoseUI();
    void ClickVideoUse();

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void OnDisable() override;

  private:
    void Grant();
};

}  // namespace game
