/*
 * Fills one clothes row from its JSON object. The key "islook" is spelled in lower case here,
 * unlike "isLook" in the animal table.
 */
#include "game/foundation/config/ConfigClothes.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigClothes::readJson(const engine::Json& object) {
    JsonField::Read(object, "clothesId", clothesId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "part", part);
    JsonField::Read(object, "isBasic", isBasic);
    JsonField::Read(object, "isRandom", isRandom);
    JsonField::Read(object, "islook", islook);
    JsonField::Read(object, "eggNum", eggNum);
    JsonField::Read(object, "access", access);
}

}  // namespace game
