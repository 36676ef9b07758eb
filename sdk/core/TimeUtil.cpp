#include "sdk/core/TimeUtil.h"

#include <cstdlib>

#include "engine/core/WallClock.h"

namespace tavik {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

int64_t TimeUtil::GetSystemTime() { return engine::WallClock::Get().NowMs(); }

int64_t TimeUtil::EpochOffsetMs() {
    return static_cast<int64_t>(engine::WallClock::Get().LocalOffsetSeconds(0)) * 1000;
}

int64_t TimeUtil::GetDayStartTime(int64_t time) {
    const int64_t off = EpochOffsetMs();
    return FloorDiv(time + off, DayTimestamps) * DayTimestamps - off;
}

int64_t TimeUtil::GetDayEndTime(int64_t time) { return GetDayStartTime(time) + DayTimestamps - 1000; }

int64_t TimeUtil::GetWeekEndTime(int64_t time) {
    const int64_t day = FloorDiv(time + EpochOffsetMs(), DayTimestamps);
    const int64_t weekday = ((day + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Sunday is 0
    return GetDayEndTime(time) + ((7 - weekday) % 7) * DayTimestamps;
}

int64_t TimeUtil::GetMonthEndTime(int64_t time) {
    const int64_t off = EpochOffsetMs();
    auto date = engine::CivilFromDays(FloorDiv(time + off, DayTimestamps));
    int y = date.year, m = date.month + 1;
    if (m > 12) {
        m = 1;
        ++y;
    }
    return engine::DaysFromCivil(y, m, 1) * DayTimestamps - off;
}

int32_t TimeUtil::GetDiffDayNum(int64_t time1, int64_t time2) {
    const int64_t d = GetDayStartTime(time1) - GetDayStartTime(time2);
    return static_cast<int32_t>((d < 0 ? -d : d) / DayTimestamps);
}

}  // namespace tavik
