/*
 * Fills one cloud record from its JSON object, one JsonField::Read per field.
 */
#include "game/foundation/config/CloudData.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void CloudData::readJson(const engine::Json& object) {
    JsonField::Read(object, "index", index);
    JsonField::Read(object, "count", count);
}

}  // namespace game
