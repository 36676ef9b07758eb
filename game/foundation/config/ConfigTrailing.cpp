/*
 * Fills one trail row from JSON; its id is read from "trailingId", not from "id" as in the task
 * and shop rows.
 */
#include "game/foundation/config/ConfigTrailing.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigTrailing::readJson(const engine::Json& object) {
    JsonField::Read(object, "trailingId", trailingId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "isBasic", isBasic);
    JsonField::Read(object, "access", access);
    JsonField::Read(object, "isLook", isLook);
}

}  // namespace game
