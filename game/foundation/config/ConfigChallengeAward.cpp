/*
 * Fills one theme row from its JSON object. ConfigBase::fill collects such rows on the side and
 * shows them to readers only once the whole table has been read.
 */
#include "game/foundation/config/ConfigChallengeAward.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigChallengeAward::readJson(const engine::Json& object) {
    JsonField::Read(object, "awardId", awardId);
    JsonField::Read(object, "name", name);
    JsonField::Read(object, "param", param);
    JsonField::Read(object, "speDays", speDays);
    JsonField::Read(object, "isLoop", isLoop);
    JsonField::Read(object, "lookSuit", lookSuit);
    JsonField::Read(object, "lookSuitParam", lookSuitParam);
    JsonField::Read(object, "lookAction", lookAction);
}

}  // namespace game
