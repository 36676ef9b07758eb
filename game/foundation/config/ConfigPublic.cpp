/*
 * Loads the single tuning record of the game from one JSON object instead of from keyed rows. The
 * fill override checks the content, lets readJson populate a fresh record and then publishes that
 * record through _data, which data() hands out. A failed load reports its reason and leaves
 * whatever was published before in place.
 */
#include "game/foundation/config/ConfigPublic.h"

#include "game/foundation/config/JsonField.h"

namespace game {

// Works on whichever object it is called on; fill calls it on the new record, never on the table
// object itself, so the table's own tuning members keep their defaults. Readers must go through
// data().
void ConfigPublic::readJson(const engine::Json& object) {
    JsonField::Read(object, "levelLoop", levelLoop);
    JsonField::Read(object, "comboTime", comboTime);
    JsonField::Read(object, "noOps", noOps);
    JsonField::Read(object, "openAnimalDrawLV", openAnimalDrawLV);
    JsonField::Read(object, "openTrailingDrawLV", openTrailingDrawLV);
    JsonField::Read(object, "drawAnimalCoin", drawAnimalCoin);
    JsonField::Read(object, "drawTrailingCoin", drawTrailingCoin);
    JsonField::Read(object, "onlineTime", onlineTime);
    JsonField::Read(object, "animalUseLimit", animalUseLimit);
    JsonField::Read(object, "openDressupLV", openDressupLV);
    JsonField::Read(object, "dynamicsType", dynamicsType);
    JsonField::Read(object, "isShadow", isShadow);
    JsonField::Read(object, "shadowCheck", shadowCheck);
    JsonField::Read(object, "openGameCircleLV", openGameCircleLV);
    JsonField::Read(object, "openDesktopLV", openDesktopLV);
    JsonField::Read(object, "openCollectLV", openCollectLV);
    JsonField::Read(object, "openInviteLV", openInviteLV);
    // Key and member share this spelling; the suit table's similar field uses the different key
    // collectAward.
    JsonField::Read(object, "colletAward", colletAward);
    JsonField::Read(object, "inviteAward", inviteAward);
    JsonField::Read(object, "moveNum", moveNum);
    JsonField::Read(object, "turnNum", turnNum);
    JsonField::Read(object, "refreshNum", refreshNum);
    JsonField::Read(object, "openTaskLV", openTaskLV);
    JsonField::Read(object, "clothesAward", clothesAward);
    JsonField::Read(object, "challengeType", challengeType);
    JsonField::Read(object, "topicType", topicType);
    JsonField::Read(object, "challengeTime", challengeTime);
    JsonField::Read(object, "openchallengeLV", openchallengeLV);
    JsonField::Read(object, "challengeGuide", challengeGuide);
    JsonField::Read(object, "challengeShop", challengeShop);
    JsonField::Read(object, "challengeNum", challengeNum);
    JsonField::Read(object, "shareAddChallenge", shareAddChallenge);
    JsonField::Read(object, "challengeScale", challengeScale);
    JsonField::Read(object, "loopType", loopType);
    JsonField::Read(object, "challengeRate", challengeRate);
    JsonField::Read(object, "challengeSwitch", challengeSwitch);
    JsonField::Read(object, "fruitMoveNum", fruitMoveNum);
    JsonField::Read(object, "fruitRefreshNum", fruitRefreshNum);
    JsonField::Read(object, "followSwitch", followSwitch);
}

bool ConfigPublic::fill(const engine::Json& content, std::string& error) {
    // An array or a bare number stops here, before any record is allocated.
    if (!content.is_object()) {
        error = "public content is no JSON object";
        return false;
    }
    auto record = std::make_shared<ConfigPublic>();
    // A ConfigReadError becomes a false result plus its message; other exception types pass
    // through to the caller.
    try {
        record->readJson(content);
    } catch (const ConfigReadError& e) {
        error = e.what();
        return false;
    }
    // Publishing comes last, so a half-read record is never visible. Code still holding the
    // earlier shared pointer keeps that record alive and unchanged after a reload.
    _data = std::move(record);
    return true;
}

}  // namespace game
