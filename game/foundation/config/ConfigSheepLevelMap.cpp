/*
 * Fills one board layout from JSON: the plain values first, then objs, whose elements become
 * EatSheepObjData records held by the row itself.
 */
#include "game/foundation/config/ConfigSheepLevelMap.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigSheepLevelMap::readJson(const engine::Json& object) {
    JsonField::Read(object, "level", level);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "eulerAngles", eulerAngles);
    JsonField::Read(object, "row", row);
    JsonField::Read(object, "col", col);
    JsonField::Read(object, "objs", objs);
}

}  // namespace game
