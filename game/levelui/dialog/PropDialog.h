#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/view/BaseView.h"
#include "game/level/data/PropType.h"

namespace game {

class NoAdUI;

// The prop dialog: offers one use of a prop the player owns none of, for a no-ad ticket or a video. It
// pauses the level while it is open.
class PropDialog : public BaseView {
public:
    engine::Ref<engine::GameObject> imgTitles;
    engine::Ref<engine::GameObject> imgMovables;
    engine::Ref<engine::ui::Text> txtDesc;
    engine::Ref<NoAdUI> adUI;
    PropType propType = PropType::None;
    // By the prop's position: Remove, Shuffle, TurnOut.
    std::vector<std::string> descArr{"挪走指定的$只鹅鹅", "随机$只鹅鹅调转方向", "选择$只鹅鹅转换方向"};
    std::vector<std::string> propNames{"挪走", "刷新", "转向"};
    std::string propName;

    // A PropType (or its number).
    void onShow(std::any params) override;
    // The prop's 1-based position: Remove 1, Shuffle 2, TurnOut 3; 0 for no prop.
    static int32_t getPropIndex(PropType type);
    void ClickVideoUse();
    void ColoseUI();

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void OnDisable() override;

private:
    void Grant();
};

}  // namespace game
