/*
 * Keeps level, daily and per-event counters in static memory and mirrors them to the bridge's
 * storage. InitLocal has to run first: it loads today's record and the level record, and until
 * then the daily counters read 0 and ignore additions. Setters change memory first and then write
 * storage, the level fields as one underscore-joined text and the daily counters as one JSON
 * object. Reset empties memory and leaves storage alone.
 */
#include "sdk/state/LocalData.h"

#include <limits>
#include <vector>

#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/state/SdkStorage.h"

namespace tavik {
namespace {

constexpr const char* kToday = "tavik_local_today";
constexpr const char* kLeave = "tavik_local_leave_time";
constexpr const char* kLevel = "tavik_local_level_data";
const std::string kEvent = "tavik_local_event_";

// Keeps empty parts, so "3__5" gives "3", "" and "5", and a text without an underscore gives one
// part.
std::vector<std::string> SplitUnderscore(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find('_', start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return parts;
        start = p + 1;
    }
}

int64_t Number(const std::string& s) {
    try {
        size_t used = 0;
        const long long v = std::stoll(s, &used);
        // The whole text must be a number: "12" gives 12, but "12x" stops after two characters and
        // gives 0, as do empty and overflowing texts.
        return used == s.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Out-of-range values become 0 rather than wrapping to an unrelated number.
int32_t Narrow(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(v);
}

}  // namespace

void LocalData::InitLocal() {
    auto& store = SdkStorage();
    const std::string text = store.GetStorageSync<std::string>(kToday);
    const int64_t now = TimeUtil::GetTime();
    _today.reset();
    if (!text.empty()) {
        try {
            auto record = SafeJson::ParseObject(text, kToday);
            const auto time = SafeJson::Int(record, "time");
            // A record from another day is not taken over, which is how the daily counters start
            // again from nothing.
            if (time && TimeUtil::IsSameDay(*time, now)) _today = std::move(record);
        } catch (const ErrorInfo& e) {
            Logger::Warn("本地今日数据损坏: " + e.errMsg);
        }
    }
    // The fresh record lives in memory only until AddTodayNum first writes it.
    if (!_today) _today = engine::Json{{"time", now}};

    _leaveTime = store.GetStorageSync<int64_t>(kLeave);
    const std::string level = store.GetStorageSync<std::string>(kLevel);
    if (!level.empty()) {
        const auto parts = SplitUnderscore(level);
        // A shorter record is ignored as a whole, so the level fields are never half restored.
        if (parts.size() >= 5) {
            LevelCurrent = Narrow(Number(parts[0]));
            LevelReviveCount = Narrow(Number(parts[1]));
            LevelStartTime = Number(parts[2]);
            LevelProgress = Narrow(Number(parts[3]));
            LevelMode = parts[4];
        }
    }
    // Time away does not count as play time. With a start of 1000, a leave time of 5000 and now
    // 9000, the start moves to 5000, so 4000 ms have been played, as when the player left. A leave
    // time of 0 means none was stored.
    if (LevelStartTime == 0)
        LevelStartTime = now;
    else if (_leaveTime != 0)
        LevelStartTime = LevelStartTime + (now - _leaveTime);
}

void LocalData::SetLeaveTime(int64_t ms) {
    _leaveTime = ms;
    SdkStorage().SetStorageSync(kLeave, ms);
}

void LocalData::SaveLevelData() {
    SdkStorage().SetStorageSync(
        kLevel, std::to_string(LevelCurrent) + "_" + std::to_string(LevelReviveCount) + "_" +
                    std::to_string(LevelStartTime) + "_" + std::to_string(LevelProgress) + "_" + LevelMode);
}

void LocalData::ResetLevelData(int32_t level, const std::string& mode) {
    LevelMode = mode;
    LevelCurrent = level;
    LevelReviveCount = 0;
    LevelStartTime = TimeUtil::GetTime();
    LevelProgress = 0;
    SaveLevelData();
}

void LocalData::SetLevelReviveCount(int32_t count) {
    LevelReviveCount = count;
    SaveLevelData();
}

void LocalData::SetLevelProgress(int32_t progress) {
    const int64_t previous = LevelProgress;
    LevelProgress = progress;
    if (previous - progress >= 5) SaveLevelData();
}

void LocalData::AddTodayNum(const std::string& name, int32_t num) {
    // Counters share one object with the "time" stamp that InitLocal checks, so no counter may be
    // named "time".
    if (!_today) return;
    (*_today)[name] = static_cast<int64_t>(GetTodayNum(name)) + num;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw.
    SdkStorage().SetStorageSync(kToday, _today->dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

int32_t LocalData::GetTodayNum(const std::string& name) {
    if (!_today) return 0;
    try {
        return SafeJson::Int32(*_today, name).value_or(0);
    } catch (const ErrorInfo&) {
        return 0;
    }
}

int32_t LocalData::AddEventNum(const std::string& name) {
    const int32_t old = GetEventNum(name);
    // Stops at the largest int32 value, since adding one there would be undefined overflow.
    const int32_t n = old < std::numeric_limits<int32_t>::max() ? old + 1 : old;
    SetEventNum(name, n);
    return n;
}

int32_t LocalData::GetEventNum(const std::string& name) {
    auto it = TempEventNum.find(name);
    if (it != TempEventNum.end()) return it->second;
    const int32_t n = SdkStorage().GetStorageSync<int32_t>(kEvent + name);
    // A missing counter is cached as well, so storage is read once per name; changes must
    // therefore go through SetEventNum.
    TempEventNum[name] = n;
    return n;
}

void LocalData::SetEventNum(const std::string& name, int32_t num) {
    TempEventNum[name] = num;
    SdkStorage().SetStorageSync(kEvent + name, num);
}

void LocalData::Reset() {
    TempEventNum.clear();
    LevelCurrent = LevelReviveCount = LevelProgress = 0;
    LevelMode.clear();
    LevelStartTime = 0;
    _today.reset();
    _leaveTime = 0;
}

}  // namespace tavik
