/*
 * Fills one suit from JSON; param lists the clothes ids of the suit, the link that a search from a
 * clothes id back to its suit depends on.
 */
#include "game/foundation/config/ConfigSuit.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigSuit::readJson(const engine::Json& object) {
    JsonField::Read(object, "suitId", suitId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "islook", islook);
    JsonField::Read(object, "param", param);
    JsonField::Read(object, "collectAward", collectAward);
}

}  // namespace game
