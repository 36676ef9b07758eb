#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/level/data/PropType.h"

namespace engine::ui {
class Text;
}

namespace game {

// One prop button of the level screen: shows how many of its prop the player owns. A tap with one owned
// selects the prop (spending the item); with none it opens "PropDialog" for the prop.
// Template fields: "imgAdd", "imgNum", "txtNum" (paths), "propType" (2 turn, 3 remove, 4 shuffle). The tap is
// the Button on the same object.
class ProbItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> imgAdd;
    engine::Ref<engine::GameObject> imgNum;
    engine::Ref<engine::ui::Text> txtNum;
    PropType propType = PropType::TurnOut;
    bool hasNum = false;

    void Init();
    void OnClick();
    void OnUseProp(const EventStruct& e);

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    int clickToken_ = 0;
};

}  // namespace game
