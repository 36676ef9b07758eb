#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/StoredValue.h"
#include "game/foundation/config/ConfigShop.h"
#include "game/player/model/CareerDataType.h"
#include "game/player/model/ClothCollectType.h"
#include "game/player/model/DailyChallengeDayVo.h"
#include "game/player/model/DailyChallengeVo.h"
#include "game/player/model/UserDataBatch.h"
#include "game/player/sign/DayTaskDataType.h"
#include "game/player/sign/DayTaskType.h"
#include "game/player/sign/SignDataType.h"
#include "sdk/facade/SdkRecords.h"

namespace game {

// ==== daily-challenge model seam (kept by the challenge module) ====
class ConfigChallengeAward;
class ConfigPublic;
// ==== end of daily-challenge model seam ====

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

    // ---- awards and items ----

    // Grants award rows by id; nums runs parallel to ids (absent or short: the row's own num). The award's
    // changes and every pair of extraData are saved in one write. Ids without a row are skipped.
    void receiveReward(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums = std::nullopt,
                       UserDataBatch extraData = {});
    // Buys one award for coins: when at least price coins are there (price 0 or more), the coins drop and the
    // award is granted, both saved in one write ("UpdateGold" sent); false and nothing changed otherwise.
    bool BuyAward(int32_t price, int32_t awardId);
    // Grants one award given by its parts, without saving (the caller saves).
    void AddTypeAward(int32_t awardType, int32_t itemId, int32_t num);
    // The count of an item, 0 when absent.
    int32_t getItem(int32_t id) const;
    // Spends num when at least that many are owned and saves "item"; false (nothing changed) otherwise.
    bool costItem(int32_t id, int32_t num);
    // Adds to the career counters and saves them, when either number is above 0.
    void AddCareerData(int32_t coinCount, int32_t moveOutCount);

    // ---- skins, trails and the outfit ----

    // state 1 adds a skin in use (dropping the oldest at ConfigPublic::animalUseLimit); other states remove it.
    void SelectAnimal(int32_t id, int32_t state);
    // state 1 makes id the trail in use.
    void SelectTrailing(int32_t id, int32_t state);
    // The live outfit (six clothes ids by part - 1). While its first entry is 0 it is first filled with the
    // basic piece of each part, without saving.
    std::array<int32_t, 6>& clothes();
    // Wears a clothes piece in its part; saves "clothes" and sends "keepClothes".
    void useClothesId(int32_t id);
    // Copies a whole outfit when given; saves "clothes" and sends "keepClothes" either way.
    void keepClothes(const std::optional<std::array<int32_t, 6>>& clothes);
    // Owned clothes pieces that are not basic.
    int32_t getClothesCollectCount() const;

    // ---- mechanic introductions ----

    // True while the mechanic's introduction has not been shown.
    bool IsMovableUnlock(int32_t index) const;
    void UnlockMovable(int32_t index);

    // ---- gift-pack awards: each flag is saved in the same write as its award ----

    void GetAddMiniProgramAward(int32_t awardId);
    void ReceiveGameClubAward(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums);
    void ReceiveInviteAward(int32_t numIdx, const std::vector<int32_t>& ids,
                            const std::optional<std::vector<int32_t>>& nums);

    // ---- clothes collection ----

    void ReceiveCollectPartEgg(int32_t id);
    // 0 not owned, 1 owned with its egg not collected, 2 egg collected.
    int32_t GetCollectPartState(int32_t id) const;
    // Pays the current egg stage (the caller checks that enough eggs are there).
    void ReceiveEggBoxAward(int32_t awardId);
    // 0 incomplete, 1 complete with its award not taken, 2 award taken.
    int32_t GetCollectSuitState(int32_t id) const;
    void ReceiveColletSuitAward(int32_t suitId, int32_t awardId);
    // tp 0 the parts, 1 the suits, 2 both.
    bool HasPartColletRed(int32_t tp) const;
    // Eggs the collection stage needs on its own (ConfigPublic::clothesAward; 10 when not configured).
    static int32_t GetEggColletNeedNum(int32_t stageIdx);
    // (owned, total) pieces of a suit.
    std::pair<int32_t, int32_t> GetSuitPro(int32_t suitId) const;

    // ---- level progression ----

    // A won main-mode level: coins, background, the level's award, the next level, all saved in one write.
    void levelWin(int32_t addCoin);
    // Decides the substitute layout at start-up.
    void CheckDynamicLevel(bool isNewDay);

    // ---- seven-day sign-in ----

    // Opens today's box: grants awardIds[0] and stores the day's ids (the drawn one first).
    void receiveSign(int32_t day, int32_t targetIdx, const std::vector<int32_t>& awardIds);
    // Takes the day's other awards after the video; only once a box has been opened today.
    void receiveSignAll();
    // Both: the sign-in is open (day <= 7) and nothing was taken today.
    bool HasSignRed() const;
    bool CheckOpenSign() const;

    // ---- daily tasks ----

    // Draws the day's tasks when their date is not today.
    void resetDayTask();
    void saveDayTask();
    // Progress of a kind; the online-time kind is the online time in whole minutes.
    int32_t GetDayTaskNum(DayTaskType taskTp) const;
    int32_t GetDayTaskNum(int32_t taskTp) const { return GetDayTaskNum(static_cast<DayTaskType>(taskTp)); }
    void AddDayTaskNum(DayTaskType taskTp, int32_t addNum, bool save);
    void AddDayTaskNum(int32_t taskTp, int32_t addNum, bool save) {
        AddDayTaskNum(static_cast<DayTaskType>(taskTp), addNum, save);
    }
    // 0 not done, 1 done, 2 award taken.
    int32_t GetDayTaskState(int32_t taskId) const;
    void SetDayTaskState(int32_t taskId, int32_t state);
    // Takes a done task's award and feathers; false (nothing granted) unless the task is done and untaken.
    bool receiveDayTask(int32_t taskId);
    // 0 not enough feathers, 1 ready, 2 taken.
    int32_t GetDayTaskGiftState() const;
    // Takes the ready gift box, given as its award's type, param and num; false unless it is ready.
    bool ReceiveDayTaskGift(int32_t type, int32_t param, int32_t num);
    // The same for any award record with type, param and num members (the shown AwardData).
    template <class Award>
        requires requires(const Award& a) { a.type; a.param; a.num; }
    bool ReceiveDayTaskGift(const Award& data) {
        return ReceiveDayTaskGift(data.type, data.param, data.num);
    }
    bool HasDayTaskRed() const;
    // Counts a won main-mode level (also a skipped one) for the tasks and saves.
    void LevelWinTask();
    // A skipped level's award was granted at the skip (or it had none): when the award mark stood just
    // below the level, it moves past it, so the start-up catch-up never pays that level again.
    void SettleSkippedLevel(int32_t skipped);
    void OnLineTimeTask();
    // The sum of the feathers of those tasks; a missing row adds 0.
    static int32_t GetTasksFeatherNum(const std::vector<int32_t>& taskIds);

    // ---- online time ----

    // Adds online time (saved) and counts it for the online task.
    void addOnLineTime(float val);
    // Takes today's online-time award (a no-ad ticket); once a day.
    void OnLineAwardReceive();

    // ---- leaderboards ----

    // The world board, answered from the cache while not isFresh and at most 300 seconds of game time have
    // passed since the last request; fails when the read fails (the old board then stays cached).
    engine::Task<std::vector<tavik::PersonRankData>> GetWorldRanking(bool isFresh);

    // ---- daily challenge (built with the challenge model in UserModelChallenge.cpp) ----

    // These bodies are minimal until the challenge model takes them over; each keeps its records consistent.

    // Works out the period and the day; true when both challenge records changed and must be saved.
    bool CheckDailyChallengeData(bool isNewDay);
    // Opens the challenge records when absent and saves them.
    void ChallengeUnlock();
    // Today's group is won: the streak grows, is submitted to the challenge boards, and both records are saved.
    void ChallengeLevelWin();
    // A failed or abandoned challenge level breaks the streak.
    void BreakChallengeWin();
    // Spends one try: a share try, else a free one, else an extra one; saves the day.
    void UpdateDayChallengeNum(bool isShare);
    void AddEnterLevelCount(int32_t Level, int32_t num);
    int32_t GetEnterLevelCount(int32_t Level) const;
    int32_t GetPassGroupCount(int32_t cType, int32_t levelGroup) const;
    // A challenge-shop purchase: coins, the limited count and the award in one write. A video row costs its
    // video only; a coin row needs the coins (false, nothing changed, when they are short).
    bool ChallengeShopBuy(const ConfigShop& cfgShop, bool isLimitNum);
    // Debug: moves the period back one day and replans it (saves nothing).
    void GmChallengeDay();

    // ==== daily-challenge model seam (kept by the challenge module) ====
    // The day plan's rules that belong to the daily-challenge model. The challenge library installs them
    // when it loads; while none are installed the challenge stays locked and a won group pays no prize.
    class ChallengeRules {
    public:
        virtual ~ChallengeRules() = default;
        // The level groups of a kind, each once, in table order.
        virtual std::vector<int32_t> GetAllLevelGroups(int32_t challengeType) = 0;
        virtual int32_t SelectNextGroupWhenAllUsed(const std::vector<int32_t>& allGroups, int32_t challengeType,
                                                   int32_t loopType) = 0;
        virtual int32_t SelectChallengeThemeID(const ConfigPublic& cfgPublic, int64_t loginTime) = 0;
        virtual bool ChallengeAwardIsGet(const ConfigChallengeAward& award, int32_t pID) = 0;
        virtual bool CheckInitAwardListChange(const ConfigPublic& cfgPublic) = 0;
        // The prize of a won group drawn from the theme; 0 when the theme has none left.
        virtual int32_t GetPassChallengeAward(int32_t themeId) = 0;
    };
    static inline ChallengeRules* challengeRules = nullptr;
    // ==== end of daily-challenge model seam ====

    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

private:
    friend struct UserModelFields;
    UserModel() = default;

    void DataParse(const StoreDict& data);
    // Level awards still owed at start-up; adds "awardLevel" to the start-up batch.
    void LevelUnlockAward(UserDataBatch& data);
    // Brings hand-edited or damaged level numbers back into the range the game can play.
    void ClampLoadedLevels();
    void checkAddNewData();
    // Applies award rows and puts every changed value into the batch (no save).
    void GrantInto(const std::vector<int32_t>& ids, const std::optional<std::vector<int32_t>>& nums,
                   UserDataBatch& batch);
    // A skin, trail or clothes piece: owned once, marked new.
    void GrantOwnable(int32_t awardType, int32_t itemId);
    int32_t addItem(int32_t id, int32_t num);
    void AddNewClothes(int32_t id);
    void SetCollectPartState(int32_t id, int32_t state);
    // The level-win task counts, without saving.
    void CountLevelWinTasks();
    int32_t GetReportTaskVal(int32_t taskId) const;
    void SetReportTaskVal(int32_t taskId, int32_t val);
    bool CheckTaskReport();
    void updateSaveTaskPro();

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
    float _lastGetRankTime = 0.f;  // game time of the last world-board request
    std::optional<std::vector<tavik::PersonRankData>> _worldRank;
    uint64_t generation = nextGeneration++;
    static inline uint64_t nextGeneration = 1;
};

}  // namespace game
