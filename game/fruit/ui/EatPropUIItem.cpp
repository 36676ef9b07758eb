/*
 * Shows how many of one prop the player owns and acts on a tap. Init reads the count and stores
 * hasNum, and OnClick decides by that stored flag, so Init has to run again after the count
 * changes; EatGameUI::UpdatePropUI does this for all buttons.
 */
#include "game/fruit/ui/EatPropUIItem.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Json.h"
#include "engine/ui/graphics/Text.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelui/common/UiFields.h"
#include "game/player/model/UserModel.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatPropUIItem, "EatPropUIItem")

void EatPropUIItem::ReadFields(const engine::FieldReader& f) {
    imgAdd = UiFields::Obj(f, "imgAdd");
    txtNum = UiFields::Comp<engine::ui::Text>(f, "txtNum");
    propType = static_cast<EatPropType>(f.Get<int32_t>("propType", static_cast<int32_t>(propType)));
    UiFields::BindButtons(f, this, {{"OnClick", [this] { OnClick(); }}});
}

void EatPropUIItem::Init() {
    // The enum's number is also the item id, so a button of type 12 counts item 12.
    const int32_t n = UserModel::Ins().getItem(static_cast<int32_t>(propType));
    hasNum = n > 0;
    // With a count of 0 the add sign shows and the badge is hidden, although its text is still set
    // to "0".
    UiFields::Show(imgAdd, n <= 0);
    if (engine::ui::Text* t = txtNum.get()) {
        if (engine::GameObject* badge = t->gameObject()->parentObject()) badge->SetActive(hasNum);
        t->setText(std::to_string(n));
    }
}

void EatPropUIItem::OnClick() {
    EatGamepLogic& logic = EatGamepLogic::Instance();
    // A won or lost level takes no prop: none is spent and none is offered.
    if (!logic.CheckPropCanUse()) return;
    if (hasNum) {
        UserModel::Ins().costItem(static_cast<int32_t>(propType), 1);
        logic.UseProp(propType);
        return;
    }
    // The payload holds an EatPropType, so the dialog must read it as that type; an any_cast to
    // int would not match.
    LevelHooks::OpenView("SheepPropDialog", 2, false, std::any(propType));
}

void EatPropUIItem::DumpFields(engine::Json& out) const {
    out["propType"] = static_cast<int32_t>(propType);
    out["hasNum"] = hasNum;
}

}  // namespace game
