/*
 * Fills one hard-challenge layout row: name and position, then the nested lists of geese and
 * clouds.
 */
#include "game/foundation/config/ConfigHardLevelMap.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigHardLevelMap::readJson(const engine::Json& object) {
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "position", position);
    JsonField::Read(object, "movables", movables);
    JsonField::Read(object, "clouds", clouds);
}

}  // namespace game
