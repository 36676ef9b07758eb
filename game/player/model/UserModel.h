#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoredValue.h"
#include "game/player/model/CareerDataType.h"
#include "game/player/model/ClothCollectType.h"
#include "game/player/model/DailyChallengeDayVo.h"
#include "game/player/model/DailyChallengeVo.h"
#include "game/player/model/UserDataBatch.h"
#include "game/player/sign/DayTaskDataType.h"
#include "game/player/sign/SignDataType.h"

namespace game {

// The one player record: every player value that survives a restart plus a few that live for the run.
// Loaded once at start-up by InitData from the whole local store; every later change is written through
// at once under "user_" + the field name without its leading underscore. Main thread only.
class UserModel {
public:
    using StoreDict = std::map<std::string, StoredValue>;

    // The record, created on first use.
    static UserModel& Ins();
    // Drops the record (engine reset; tests).
    static void ResetInstance();

    // ---- load and write-through ----

    // Loads the record from the whole store, rolls it over on a new UTC day and saves the changes in one
    // batch (then the daily tasks, the substitute layout and the start of the run's services).
    void InitData(const StoreDict& ret);
    // Saves one value under "user_" + key. Records may be passed as the record or as its JSON text.
    template <class T>
    void SetUserData(const std::string& key, const T& value) {
        UserDataBatch batch;
        batch.Set(key, value);
        SetUserData(batch);
    }
    // Saves a batch in one write.
    void SetUserData(const UserDataBatch& keyValuePairs);
    // The chosen shadow setting (handShadow when 0 or more, else sysShadow) is above 0.
    bool IsShadowOn() const;

    // ---- properties ----

    int32_t coin() const { return _coin; }
    void setCoin(int32_t v);  // saves "coin", sends "UpdateGold"
    int32_t level() const { return _level; }
    void setLevel(int32_t v);
    int32_t awardLevel() const { return _awardLevel; }
    void setAwardLevel(int32_t v);
    // Levels passed: level - 1, at least 0.
    int32_t passLevel() const { return _level - 1 > 0 ? _level - 1 : 0; }
    int32_t rank() const { return _rank; }
    void setRank(int32_t v);
    int32_t eatGuideLevel() const { return _eatGuideLevel; }
    void setEatGuideLevel(int32_t v);
    int32_t deadType() const { return _deadType; }
    void setDeadType(int32_t v);  // writes only when the value changes
    float onlineTime() const { return _onlineTime; }
    void setOnlineTime(float v);
    bool isOnLine() const { return _isOnLine; }
    void setIsOnLine(bool v);
    int32_t isGameClubFirst() const { return _isGameClubFirst; }
    void setIsGameClubFirst(int32_t v);
    int32_t giftPacksFirst() const { return _giftPacksFirst; }
    void setGiftPacksFirst(int32_t v);
    int32_t levelBgID() const { return _levelBgID; }
    void setLevelBgID(int32_t v);
    int32_t handShadow() const { return _handShadow; }
    void setHandShadow(int32_t v);  // saves, sends "ShadowSwitchFresh"
    int32_t sysShadow() const { return _sysShadow; }
    void setSysShadow(int32_t v) { _sysShadow = v; }  // not stored
    int32_t challengeCoin() const { return _challengeCoin; }
    // Sends "ChallengeCoin" and does not save: callers save "challengeCoin" in their own batch.
    void setChallengeCoin(int32_t v);

    // Value records: read the live record, write a whole new one (saved as JSON text).
    const SignDataType& signData() const { return _signData; }
    void setSignData(const SignDataType& v);
    const CareerDataType& careerData() const { return _careerData; }
    void setCareerData(const CareerDataType& v);
    const ClothCollectType& clothCollectData() const { return _clothCollectData; }
    void setClothCollectData(const ClothCollectType& v);
    const DayTaskDataType& dayTaskData() const { return _dayTaskData; }

    int32_t addMiniProgramAward() const { return _addMiniProgramAward; }
    int32_t gameClubAward() const { return _gameClubAward; }
    const std::vector<int32_t>& inviteAwardRecord() const { return _inviteAwardRecord; }
    // The live challenge records; nullptr until the challenge opens.
    DailyChallengeVo* challengeData() { return _challengeData ? &*_challengeData : nullptr; }
    DailyChallengeDayVo* challengeDayData() { return _challengeDayData ? &*_challengeDayData : nullptr; }
    std::map<int32_t, int32_t>& challengeShopRecord() { return _challengeShopRecord; }
    const std::vector<int32_t>& useAnimal() const { return _useAnimal; }
    const std::vector<int32_t>& useTrailing() const { return _useTrailing; }
    // The moment of the latest start-up, unix seconds.
    int64_t loginTime() const { return _loginTime; }

    // ---- run-only values ----

    bool isNewUser = true;         // true only in the run that created the record
    bool IsDynamicLevel = false;   // the next main level uses its substitute layout
    std::string userId;            // "1", set at start-up
    bool isTest = false;
    std::string version;           // "1.0.0", set at start-up

    // ---- items and outfit ----

    // The count of an item, 0 when absent.
    int32_t getItem(int32_t id) const;
    // The live outfit (six clothes ids by part - 1). While its first entry is 0 it is first filled with the
    // basic piece of each part, without saving.
    std::array<int32_t, 6>& clothes();

    // ---- level progression (start-up side) ----

    // Decides the substitute layout at start-up.
    void CheckDynamicLevel(bool isNewDay);

    // ---- daily tasks (start-up side) ----

    // Draws the day's tasks when their date is not today.
    void resetDayTask();

    // ---- daily challenge (built with the challenge model in UserModelChallenge.cpp) ----

    // Works out the period and the day; true when both challenge records changed and must be saved.
    bool CheckDailyChallengeData(bool isNewDay);

    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

private:
    friend struct UserModelFields;
    UserModel() = default;

    void DataParse(const StoreDict& data);
    // Level awards still owed at start-up; adds "awardLevel" to the start-up batch.
    void LevelUnlockAward(UserDataBatch& data);
    void checkAddNewData();

    static std::unique_ptr<UserModel> instance;

    // Stored fields, in declaration order; the key is the name without its leading underscore.
    bool _isNew = true;
    int64_t _loginTime = 0;
    float _onlineTime = 0.f;
    bool _isOnLine = false;
    int32_t _deadType = 0;
    int32_t _coin = 0;
    int32_t _level = 1;
    int32_t _awardLevel = 1;
    int32_t _rank = -1;
    int32_t _eatGuideLevel = 0;
    std::vector<int32_t> _movableUnlocks;
    int32_t _addMiniProgramAward = 0;
    int32_t _gameClubAward = 0;
    int32_t _isGameClubFirst = 1;
    std::vector<int32_t> _inviteAwardRecord;
    int32_t _giftPacksFirst = 1;
    std::optional<DailyChallengeVo> _challengeData;
    std::optional<DailyChallengeDayVo> _challengeDayData;
    int32_t _challengeCoin = 0;
    std::map<int32_t, int32_t> _challengeShopRecord;
    SignDataType _signData{1};
    std::array<int32_t, 6> _clothes{};
    std::map<int32_t, int32_t> _item;
    int32_t _levelBgID = 1;
    std::vector<int32_t> _useAnimal{2001};
    std::vector<int32_t> _useTrailing{3001};
    int32_t _handShadow = -1;
    DayTaskDataType _dayTaskData;
    CareerDataType _careerData;
    ClothCollectType _clothCollectData;

    // Not stored.
    int32_t _sysShadow = 1;
};

}  // namespace game
