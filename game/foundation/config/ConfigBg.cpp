/*
 * Fills one background row: its id and the player level that unlocks it.
 */
#include "game/foundation/config/ConfigBg.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigBg::readJson(const engine::Json& object) {
    JsonField::Read(object, "bgId", bgId);
    JsonField::Read(object, "unlockLv", unlockLv);
}

}  // namespace game
