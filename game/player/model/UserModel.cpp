/*
 * Keeps the player's values in memory and writes changes through to storage. A typical setter
 * updates its field, then calls SetUserData, which prefixes the keys and hands the batch to the
 * local store and, unless the game runs locally, to the platform archive. Setters that send an
 * event do so last, so listeners already read the new value.
 */
#include "game/player/model/UserModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/WallClock.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/foundation/common/util/GameData.h"
#include "sdk/facade/Tavik.h"

namespace game {

std::unique_ptr<UserModel> UserModel::instance;

UserModel& UserModel::Ins() {
    // Outlives ResetInstance, so recreating the record does not register another reset handler.
    static bool resetHooked = false;
    if (!resetHooked) {
        resetHooked = true;
        engine::Engine::AddResetHandler([] { ResetInstance(); });
    }
    if (!instance) instance.reset(new UserModel());
    return *instance;
}

// References obtained from Ins() dangle after this; the next Ins() call builds a record with
// default values.
void UserModel::ResetInstance() { instance.reset(); }

void UserModel::SetUserData(const UserDataBatch& keyValuePairs) {
    DataManager::DataBatch prefixed;
    prefixed.reserve(keyValuePairs.size());
    // The key "coin" becomes "user_coin" here, so callers pass it bare.
    for (const auto& [key, value] : keyValuePairs.items()) prefixed.emplace_back("user_" + key, value);

    if (!GameData::isLocal) {
        engine::Json archive = engine::Json::object();
        for (const auto& [key, value] : prefixed) {
            const StoredValue* v = value.value();
            auto json = v ? StoreJson::Parse(v->ToJsonText()) : std::nullopt;
            // A value that is absent or whose text does not parse is archived as null, so its key
            // still appears.
            archive[key] = json ? *json : engine::Json(nullptr);
        }
        // Sent before the stamp joins the batch, so the archive receives only the prefixed player
        // values.
        tavik::Tavik::SetArchiveData(archive);
        // The local record's own save stamp, against which the archive's is weighed at the next start.
        prefixed.emplace_back("archive_save_time", engine::WallClock::Get().NowMs());
    }
    // One call stores the values together with their stamp; in local mode the batch carries no
    // stamp.
    DataManager::Instance().SetData(prefixed);
}

bool UserModel::IsShadowOn() const {
    // A hand setting of -1 defers to the system's: -1 with system 1 is on, while 0 is off even
    // with system 1.
    const int32_t chosen = _handShadow >= 0 ? _handShadow : _sysShadow;
    return chosen > 0;
}

void UserModel::setCoin(int32_t v) {
    _coin = v;
    SetUserData("coin", _coin);
    EventMng::dispatchEvent(EventCode::UpdateGold);
}

void UserModel::setLevel(int32_t v) {
    _level = v;
    SetUserData("level", _level);
}

void UserModel::setAwardLevel(int32_t v) {
    _awardLevel = v;
    SetUserData("awardLevel", _awardLevel);
}

void UserModel::setRank(int32_t v) {
    _rank = v;
    SetUserData("rank", _rank);
}

void UserModel::setEatGuideLevel(int32_t v) {
    _eatGuideLevel = v;
    SetUserData("eatGuideLevel", _eatGuideLevel);
}

void UserModel::setDeadType(int32_t v) {
    // Skips the local write and the archive upload when nothing changed.
    if (v == _deadType) return;
    _deadType = v;
    SetUserData("deadType", _deadType);
}

void UserModel::setOnlineTime(float v) {
    _onlineTime = v;
    SetUserData("onlineTime", _onlineTime);
}

void UserModel::setIsOnLine(bool v) {
    _isOnLine = v;
    SetUserData("isOnLine", _isOnLine);
}

void UserModel::setIsGameClubFirst(int32_t v) {
    _isGameClubFirst = v;
    SetUserData("isGameClubFirst", _isGameClubFirst);
}

void UserModel::setGiftPacksFirst(int32_t v) {
    _giftPacksFirst = v;
    SetUserData("giftPacksFirst", _giftPacksFirst);
}

void UserModel::setLevelBgID(int32_t v) {
    _levelBgID = v;
    SetUserData("levelBgID", _levelBgID);
}

void UserModel::setHandShadow(int32_t v) {
    _handShadow = v;
    SetUserData("handShadow", _handShadow);
    EventMng::dispatchEvent(EventCode::ShadowSwitchFresh);
}

void UserModel::setChallengeCoin(int32_t v) {
    _challengeCoin = v;
    EventMng::dispatchEvent(EventCode::ChallengeCoin);
}

// Assigns into the same member, so a reference taken from signData() stays valid and shows the new
// content.
void UserModel::setSignData(const SignDataType& v) {
    _signData = v;
    SetUserData("signData", _signData);
}

void UserModel::setCareerData(const CareerDataType& v) {
    _careerData = v;
    SetUserData("careerData", _careerData);
}

void UserModel::setClothCollectData(const ClothCollectType& v) {
    _clothCollectData = v;
    SetUserData("clothCollectData", _clothCollectData);
}

}  // namespace game
