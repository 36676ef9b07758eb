/*
 * Fills one shop item from JSON; price stays a list of integers and limitTime a list of strings,
 * with no date parsing at this stage.
 */
#include "game/foundation/config/ConfigShop.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigShop::readJson(const engine::Json& object) {
    JsonField::Read(object, "id", id);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "param", param);
    JsonField::Read(object, "price", price);
    JsonField::Read(object, "limitNum", limitNum);
    JsonField::Read(object, "limitTime", limitTime);
}

}  // namespace game
