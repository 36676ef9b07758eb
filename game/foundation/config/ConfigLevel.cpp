/*
 * Fills one main-mode level row from its JSON object. The board is not part of the row: invokeId
 * and dynamicsLevel are layout ids, which ConfigManager::getLevelMap resolves to a row of
 * "levelMap".
 */
#include "game/foundation/config/ConfigLevel.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigLevel::readJson(const engine::Json& object) {
    JsonField::Read(object, "level", level);
    JsonField::Read(object, "invokeId", invokeId);
    JsonField::Read(object, "lvProp", lvProp);
    JsonField::Read(object, "isRotate", isRotate);
    JsonField::Read(object, "upTips", upTips);
    JsonField::Read(object, "mechanism", mechanism);
    JsonField::Read(object, "tips", tips);
    JsonField::Read(object, "lvTarget", lvTarget);
    JsonField::Read(object, "lvAward", lvAward);
    JsonField::Read(object, "loopLvAward", loopLvAward);
    JsonField::Read(object, "dynamicsLevel", dynamicsLevel);
}

}  // namespace game
