/*
 * Fills one award row from its JSON object; type is kept as a plain int32_t rather than as an
 * AwardType.
 */
#include "game/foundation/config/ConfigAward.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigAward::readJson(const engine::Json& object) {
    JsonField::Read(object, "awardId", awardId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "type", type);
    JsonField::Read(object, "param", param);
    JsonField::Read(object, "num", num);
}

}  // namespace game
