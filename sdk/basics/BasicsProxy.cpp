/*
 * Keeps the player's ad, pay, level and review counters in memory and sends changed keys to the
 * save hook. InitData must run first: until then the updates of the archived counters are ignored.
 * Known fields live in _data, while counters with built-up names live in _obj. Today's counts are
 * restarted by _checkSameDay when the calendar day changes.
 */
#include "sdk/basics/BasicsProxy.h"

#include "engine/core/Log.h"
#include "sdk/core/TimeUtil.h"

namespace tavik {
namespace {

constexpr int64_t kDayMs = 86400000;

BasicsProxy::Env MakeDefaultEnv() {
    BasicsProxy::Env e;
    e.now = [] { return TimeUtil::GetTime(); };
    e.dayStart = [](int64_t t) { return TimeUtil::GetDayStartTime(t); };
    return e;
}

}  // namespace

BasicsProxy::Env& BasicsProxy::env() {
    static Env e = MakeDefaultEnv();
    return e;
}

// Leaves env() as it is; only the loaded data and the day window are cleared.
void BasicsProxy::Reset() {
    _initFlag = false;
    _obj = engine::Json::object();
    _data = BasicsData{};
    _dayStartTime = 0;
    _nextDayStartTime = 0;
    _regDay = 0;
}

void BasicsProxy::InitData(const std::string& data, int32_t regDay) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below. Empty text is a new player and causes no warning.
    engine::Json j = data.empty() ? engine::Json::object() : engine::Json::parse(data, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("archive base section is not a JSON object; its counters start at 0");
        j = engine::Json::object();
    }
    _data = BasicsData::FromJson(j);
    // Keeps the whole section, since keys such as rv_3 have no field in BasicsData and GetAdNum
    // looks them up here.
    _obj = j;
    _regDay = regDay;
    _checkSameDay();
    _initFlag = true;
}

void BasicsProxy::_checkSameDay() {
    int64_t now = env().now();
    // The window follows the calendar: a check after midnight moves it to the new day.
    if (_dayStartTime == 0 || now < _dayStartTime || now >= _nextDayStartTime) {
        _dayStartTime = env().dayStart(now);
        // Steps 36 hours on and takes that day's start, so days of 23 or 25 hours work. On a
        // 25-hour day, 24 hours from midnight is only 23:00 of the same day.
        _nextDayStartTime = env().dayStart(_dayStartTime + kDayMs + kDayMs / 2);
    }
    // A sync_time outside today's window, including the default 0, means the counts belong to
    // another day. The restart is saved with the next PutToday.
    if (_data.sync_time < _dayStartTime || _data.sync_time >= _nextDayStartTime) {
        _data.today_num = engine::Json::object();
        _data.sync_time = now;
    }
}

engine::Json BasicsProxy::TodayNum() {
    if (!_initFlag) return engine::Json::object();
    return _data.today_num.is_object() ? _data.today_num : engine::Json::object();
}

void BasicsProxy::Save(const engine::Json& changed) {
    if (env().save) env().save(changed);
}

// The two go together: after a reload, sync_time decides whether today_num still applies.
void BasicsProxy::PutToday(engine::Json& save) {
    save["today_num"] = _data.today_num;
    save["sync_time"] = _data.sync_time;
}

// Stores any value, lower ones too; TrackLevelPass does the comparison.
void BasicsProxy::SetMaxLevel(int32_t value) {
    if (!_initFlag) return;
    _data.max_level = value;
    Save({{"max_level", value}});
}

// Either source is enough, so the event number can answer before InitData.
bool BasicsProxy::InterstitialUnlock() {
    if (_initFlag && _data.ins_unlock) return true;
    return env().eventNum && env().eventNum("ins_unlock") == 1;
}

// One-way: false is ignored. The event number is written even before InitData, the archive flag
// only after it.
void BasicsProxy::SetInterstitialUnlock(bool value) {
    if (!value) return;
    if (env().setEventNum) env().setEventNum("ins_unlock", 1);
    if (!_initFlag) return;
    _data.ins_unlock = true;
    Save({{"ins_unlock", true}});
}

int32_t BasicsProxy::GetTodayNum(const std::string& type) {
    if (!_initFlag) return 0;
    _checkSameDay();
    auto it = _data.today_num.find(type);
    return it != _data.today_num.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

int32_t BasicsProxy::GetAdNum(const std::string& key) {
    if (!_initFlag) return 0;
    auto it = _obj.find(key);
    return it != _obj.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

int32_t BasicsProxy::_updateTodayNum(const std::string& type, int32_t val) {
    if (!_initFlag) return 0;
    // GetTodayNum checks the day first, so the first ad after midnight adds to 0, not to
    // yesterday's count.
    int32_t n = GetTodayNum(type) + val;
    _data.today_num[type] = n;
    return n;
}

void BasicsProxy::AddRewardedAdNum(int32_t position, const std::string& positionTag, int32_t count) {
    if (!_initFlag) return;
    engine::Json save = engine::Json::object();
    if (env().addLevelRvAd) env().addLevelRvAd(count);
    _data.rv_sum += count;
    save["rv_sum"] = _data.rv_sum;
    if (!_data.rv_list.is_array()) _data.rv_list = engine::Json::array();
    // Tested before the push: a size of 9 still takes the tenth tag, and a size of 10 takes no
    // more.
    if (_data.rv_list.size() <= 9) {
        _data.rv_list.push_back(positionTag);
        save["rv_list"] = _data.rv_list;
    }
    // Position 0 has no counter of its own; position 3 counts under "rv_3".
    if (position != 0) {
        std::string key = "rv_" + std::to_string(position);
        int32_t n = GetAdNum(key) + count;
        _obj[key] = n;
        save[key] = n;
    }
    // Per-day sums exist for days 0 to 7, 14 and 30 after registration: day 7 adds to "rv_sum_7",
    // day 8 to none.
    if ((_regDay >= 0 && _regDay <= 7) || _regDay == 14 || _regDay == 30) {
        std::string key = "rv_sum_" + std::to_string(_regDay);
        int32_t n = GetAdNum(key) + count;
        // Updates _obj as well as the save, or the next GetAdNum would count from the old number.
        _obj[key] = n;
        save[key] = n;
    }
    _updateTodayNum("rewarded", 1);
    PutToday(save);
    Save(save);
}

void BasicsProxy::AddInterstitialAdNum() {
    if (!_initFlag) return;
    _data.ins_sum += 1;
    // Has to precede PutToday, which copies today's counts into the save.
    _updateTodayNum("interstitial", 1);
    engine::Json save = {{"ins_sum", _data.ins_sum}};
    PutToday(save);
    Save(save);
}

void BasicsProxy::AddPayData(double price) {
    if (!_initFlag) return;
    _data.pay_count += 1;
    _data.pay_sum += price;
    Save({{"pay_count", _data.pay_count}, {"pay_sum", _data.pay_sum}});
}

void BasicsProxy::AddReview(int32_t score) {
    if (!_initFlag) return;
    // A score of -1 raises review_type by one and stamps the time; any other score sets
    // review_type to -1 and keeps the earlier time.
    if (score == -1) {
        _data.review_type += 1;
        _data.review_time = env().now();
    } else {
        _data.review_type = -1;
    }
    Save({{"review_type", _data.review_type}, {"review_time", _data.review_time}});
}

}  // namespace tavik
