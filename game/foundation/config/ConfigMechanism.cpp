/*
 * Copies three integers of one mechanism row from JSON into the record, each matched by its
 * literal key.
 */
#include "game/foundation/config/ConfigMechanism.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigMechanism::readJson(const engine::Json& object) {
    JsonField::Read(object, "id", id);
    JsonField::Read(object, "gooseType", gooseType);
    JsonField::Read(object, "typeValue", typeValue);
}

}  // namespace game
