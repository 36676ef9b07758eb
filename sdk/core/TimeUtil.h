#pragma once
#include <atomic>
#include <cstdint>

namespace tavik {

// The SDK's clock: the engine's wall clock plus an offset learned from server replies. Local days use one
// fixed UTC offset, the zone's offset at the epoch. Any thread may read it; only the main thread re-syncs.
class TimeUtil {
  public:
    static constexpr int32_t SecondTimestamps = 1000;
    static constexpr int32_t MinuteTimestamps = 60000;
    static constexpr int32_t HourTimestamps = 3600000;
    static constexpr int32_t DayTimestamps = 86400000;

    static int64_t GetSystemTime();
    static int64_t GetTime() { return GetSystemTime() + diff_.load(); }
    static void UpdateServerTime(int64_t time) { diff_ = time - GetSystemTime(); }
    static int64_t diff() { return diff_.load(); }
    static void ResetDiff() { diff_ = 0; }

    static int64_t GetDayStartTime(int64_t time);
    static int64_t GetDayEndTime(int64_t time);
    static int64_t GetWeekEndTime(int64_t time);
    static int64_t GetMonthEndTime(int64_t time);
    // The one UTC offset the local days use: the zone's offset at the epoch.
    static int64_t LocalOffsetMs() { return EpochOffsetMs(); }
    static int32_t GetDiffDayNum(int64_t time1, int64_t time2);
    static bool IsSameDay(int64_t time1, int64_t time2) {
        return GetDayStartTime(time1) == GetDayStartTime(time2);
    }

  private:
    static int64_t EpochOffsetMs();
    static inline std::atomic<int64_t> diff_{0};
};

}  // namespace tavik
