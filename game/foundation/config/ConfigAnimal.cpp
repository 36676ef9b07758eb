/*
 * Fills a fresh skin row from its JSON object; a ConfigReadError leaving readJson makes
 * ConfigBase::fill reject the whole table.
 */
#include "game/foundation/config/ConfigAnimal.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigAnimal::readJson(const engine::Json& object) {
    JsonField::Read(object, "animalId", animalId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "access", access);
    JsonField::Read(object, "isBasic", isBasic);
    JsonField::Read(object, "isLook", isLook);
}

}  // namespace game
