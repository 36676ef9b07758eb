/*
 * Fills one rank tier from JSON; its id key is the upper-case "ID", unlike the mechanism rows'
 * "id".
 */
#include "game/foundation/config/ConfigRank.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigRank::readJson(const engine::Json& object) {
    JsonField::Read(object, "ID", ID);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "level", level);
}

}  // namespace game
