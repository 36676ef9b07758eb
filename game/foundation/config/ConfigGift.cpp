/*
 * Fills one gift row; param is a list, so a single gift can grant several clothes parts.
 */
#include "game/foundation/config/ConfigGift.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigGift::readJson(const engine::Json& object) {
    JsonField::Read(object, "giftId", giftId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "picRes", picRes);
    JsonField::Read(object, "param", param);
}

}  // namespace game
