/*
 * Keeps a prop button's count and badges in step with the player's items. Init re-reads the count
 * and refreshes hasNum; it runs at start, after a selecting tap and on each UseProp event. OnClick
 * trusts that cached flag instead of asking UserModel again, so Init has to run whenever the count
 * may have changed.
 */
#include "game/levelplay/props/ProbItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

VANDRA_REGISTER_COMPONENT(ProbItem, "ProbItem")

void ProbItem::ReadFields(const engine::FieldReader& f) {
    if (f.Has("imgAdd")) imgAdd = f.Object("imgAdd");
    if (f.Has("imgNum")) imgNum = f.Object("imgNum");
    if (f.Has("txtNum"))
        if (engine::GameObject* o = f.Object("txtNum")) txtNum = o->GetComponent<engine::ui::Text>();
    // A missing field keeps the current type, and a number outside the three button props is
    // ignored, so propType never takes a value from the template that has no button.
    const int32_t tp = f.Get<int32_t>("propType", static_cast<int32_t>(propType));
    if (tp == static_cast<int32_t>(PropType::TurnOut) || tp == static_cast<int32_t>(PropType::Remove) ||
        tp == static_cast<int32_t>(PropType::Shuffle))
        propType = static_cast<PropType>(tp);
}

void ProbItem::Start() {
    EventMng::addEventListener(EventCode::UseProp, EventListenerDelegate(this, &ProbItem::OnUseProp));
    subscribed_ = true;
    // The listener holds a Ref and tests it, so a click that arrives after this component is gone
    // does nothing.
    if (auto* button = GetComponent<engine::ui::Button>())
        clickToken_ = button->onClick().AddListener([self = engine::Ref<ProbItem>(this)] {
            if (self) self->OnClick();
        });
    Init();
}

void ProbItem::OnDestroy() {
    // The flag is set only in Start, so a button destroyed before Start skips the removal. The
    // delegate is built again from the same object and method to match the one added.
    if (subscribed_) EventMng::removeEventListener(EventCode::UseProp, EventListenerDelegate(this, &ProbItem::OnUseProp));
    subscribed_ = false;
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick().RemoveListener(clickToken_);
}

void ProbItem::Init() {
    const int32_t n = UserModel::Ins().getItem(static_cast<int32_t>(propType));
    hasNum = n > 0;
    if (engine::GameObject* o = imgAdd.get()) o->SetActive(n <= 0);
    if (engine::GameObject* o = imgNum.get()) o->SetActive(n > 0);
    if (engine::ui::Text* t = txtNum.get()) t->setText(std::to_string(n));
}

void ProbItem::OnClick() {
    if (hasNum) {
        GameDataMng::Ins().setCurPropType(propType);
        // Selecting may have used the last item, so the badges and hasNum are read again at once;
        // the next tap then takes the dialog path.
        Init();
        return;
    }
    LevelHooks::OpenView("PropDialog", 2, false, std::any(propType));
}

void ProbItem::OnUseProp(const EventStruct& /*e*/) { Init(); }

void ProbItem::DumpFields(engine::Json& out) const {
    out["propType"] = static_cast<int32_t>(propType);
    out["hasNum"] = hasNum;
}

}  // namespace game
