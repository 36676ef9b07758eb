/*
 * Fills one sign-in day from JSON; awardID and weight arrive as separate lists, so data edits must
 * keep them matched.
 */
#include "game/foundation/config/ConfigSignin.h"

#include "game/foundation/config/JsonField.h"

namespace game {

void ConfigSignin::readJson(const engine::Json& object) {
    JsonField::Read(object, "index", index);
    JsonField::Read(object, "awardID", awardID);
    JsonField::Read(object, "weight", weight);
    JsonField::Read(object, "isSp", isSp);
}

}  // namespace game
