/*
 * Reads one goose from its JSON object; index must be a JSON text such as "12", as a bare 12
 * raises ConfigReadError.
 */
#include "game/foundation/config/MovableData.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void MovableData::readJson(const engine::Json& object) {
    JsonField::Read(object, "index", index);
    JsonField::Read(object, "typeID", typeID);
    JsonField::Read(object, "position", position);
    JsonField::Read(object, "eulerAngles", eulerAngles);
    JsonField::Read(object, "aType", aType);
    JsonField::Read(object, "aVal", aVal);
    JsonField::Read(object, "paths", paths);
}

}  // namespace game
