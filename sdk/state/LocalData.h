#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// Device-local counters in the bridge's storage: the level being played, today's counters, per-event
// counters and when the app was last seen running.
class LocalData {
  public:
    static inline std::map<std::string, int32_t> TempEventNum;
    static inline int32_t LevelCurrent = 0;
    static inline std::string LevelMode;
    static inline int32_t LevelReviveCount = 0;
    static inline int64_t LevelStartTime = 0;
    static inline int32_t LevelProgress = 0;

    // Once per run, after the bridge exists. The level record and the away-time correction are restored on
    // every start, not only on a day's first.
    static void InitLocal();
    static int64_t LeaveTime() { return _leaveTime; }
    static void SetLeaveTime(int64_t ms);
    static void ResetLevelData(int32_t level, const std::string& mode);
    static void SetLevelReviveCount(int32_t count);
    static void SetLevelProgress(int32_t progress);
    static void AddTodayNum(const std::string& name, int32_t num);
    static int32_t GetTodayNum(const std::string& name);
    static int32_t AddEventNum(const std::string& name);
    static int32_t GetEventNum(const std::string& name);
    static void SetEventNum(const std::string& name, int32_t num);
    static const std::optional<engine::Json>& today() { return _today; }
    static void Reset();

  private:
    static void SaveLevelData();
    static inline std::optional<engine::Json> _today;
    static inline int64_t _leaveTime = 0;
};

}  // namespace tavik
