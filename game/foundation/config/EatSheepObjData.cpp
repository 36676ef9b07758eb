/*
 * Reads one layout piece field by field, so a value that raises ConfigReadError leaves the fields
 * read before it already changed.
 */
#include "game/foundation/config/EatSheepObjData.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void EatSheepObjData::readJson(const engine::Json& object) {
    JsonField::Read(object, "index", index);
    JsonField::Read(object, "objType", objType);
    JsonField::Read(object, "eulerAngles", eulerAngles);
    JsonField::Read(object, "color", color);
    JsonField::Read(object, "time", time);
    JsonField::Read(object, "addType", addType);
    JsonField::Read(object, "addValue", addValue);
}

}  // namespace game
