#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "sdk/basics/BasicsData.h"

namespace tavik {

// The ledger of the archive's base section. Inert until InitData (after the archive load): writers do
// nothing and readers answer 0. Every change goes, as an object of the changed properties, to the save
// sink (the SDK manager's base save, which sends it after five quiet seconds).
//
// Today's counts live in a local-day window [day start, next day start). A check outside the window moves
// the window to the day of now and starts the counts afresh; "sync_time" goes with every save that carries
// "today_num", so a restart on the same day keeps them.
class BasicsProxy {
  public:
    struct Env {
        std::function<int64_t()> now;                         // the SDK clock, ms
        std::function<int64_t(int64_t)> dayStart;             // local 00:00 of the day holding a time
        std::function<void(const engine::Json&)> save;        // the base save
        std::function<void(int32_t)> addLevelRvAd;            // rewarded videos of the current level
        std::function<int32_t(const std::string&)> eventNum;  // device-local event counters
        std::function<void(const std::string&, int32_t)> setEventNum;
    };
    static Env& env();

    static void InitData(const std::string& data, int32_t regDay);
    static bool initialized() { return _initFlag; }
    static void Reset();  // back to the state before any load (tests, engine reset)

    static engine::Json TodayNum();
    static int32_t RewardAdSum() { return _initFlag ? _data.rv_sum : 0; }
    static int32_t InsAdSum() { return _initFlag ? _data.ins_sum : 0; }
    static int32_t MaxLevel() { return _initFlag ? _data.max_level : 0; }
    static void SetMaxLevel(int32_t value);
    static int32_t PayCount() { return _initFlag ? _data.pay_count : 0; }
    static double PaySum() { return _initFlag ? _data.pay_sum : 0; }
    static int32_t ReviewType() { return _initFlag ? _data.review_type : 0; }
    static int64_t ReviewTime() { return _initFlag ? _data.review_time : 0; }
    static int64_t SyncTime() { return _initFlag ? _data.sync_time : 0; }

    static bool InterstitialUnlock();
    static void SetInterstitialUnlock(bool value);

    static int32_t GetTodayNum(const std::string& type);
    static int32_t GetAdNum(const std::string& key);
    static void AddRewardedAdNum(int32_t position, const std::string& positionTag, int32_t count);
    static void AddInterstitialAdNum();
    static void AddPayData(double price);
    static void AddReview(int32_t score);

  private:
    static void _checkSameDay();
    static int32_t _updateTodayNum(const std::string& type, int32_t val);
    static void PutToday(engine::Json& save);
    static void Save(const engine::Json& changed);

    static inline bool _initFlag = false;
    static inline engine::Json _obj = engine::Json::object();
    static inline BasicsData _data;
    static inline int64_t _dayStartTime = 0;
    static inline int64_t _nextDayStartTime = 0;
    static inline int32_t _regDay = 0;
};

}  // namespace tavik
