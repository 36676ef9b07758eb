/*
 * Fills one fruit-mode level from JSON; invokeId is kept as a bare layout number, so the board
 * itself has to be looked up separately in the sheepLevelMap table.
 */
#include "game/foundation/config/ConfigSheeplevel.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigSheeplevel::readJson(const engine::Json& object) {
    JsonField::Read(object, "level", level);
    JsonField::Read(object, "invokeId", invokeId);
    JsonField::Read(object, "levelgroup", levelgroup);
    JsonField::Read(object, "lvProp", lvProp);
    JsonField::Read(object, "isRotate", isRotate);
    JsonField::Read(object, "upTips", upTips);
    JsonField::Read(object, "tips", tips);
}

}  // namespace game
