/*
 * Supplies the current time and zone offset through one replaceable clock, and converts between
 * calendar dates, ISO text and epoch values. SimulatedClock takes its progress from Time, while
 * SystemClock asks the platform. ParseIsoTime checks each field, then combines DaysFromCivil with
 * the zone offset.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {
std::shared_ptr<WallClock>& Current() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

// Do not hold the reference across a Set, which may destroy the clock behind it.
const WallClock& WallClock::Get() { return *Current(); }

void WallClock::Set(std::shared_ptr<WallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The offset is positive east of UTC and includes daylight saving in force at that instant.
int SystemClock::LocalOffsetSeconds(int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int64_t SimulatedClock::NowMs() const {
    // Unscaled time keeps this clock running when the time scale is zero; 1.5 seconds add 1500.
    return startMs_ + static_cast<int64_t>(Time::unscaledTime() * 1000.0);
}

int SimulatedClock::LocalOffsetSeconds(int64_t utcSeconds) const {
    if (offset_) return *offset_;
    return SystemClock().LocalOffsetSeconds(utcSeconds);
}

// Days since 1970-01-01, which itself gives 0. Years are counted from March, so a leap day falls
// at the end: January and February belong to the year before.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // Shifts negative years so that the division rounds down: year -1 lands in era -1 as year 399
    // of it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as month 0: March gives 0, April 31, May 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing: day 1460, the leap day closing the
    // fourth year, gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

namespace {

// Exactly `count` digits at `at`, nothing else.
std::optional<int> Digits(const std::string& text, size_t at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; ParseIsoTime tests that first.
int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

// "+05:30" gives 19800. Hours above 14 are refused.
std::optional<int> ParseZoneOffset(const std::string& text) {
    if (text == "Z" || text == "z") return 0;
    // "+hh:mm" or "-hh:mm" and nothing more.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    auto h = Digits(text, 1, 2);
    auto m = Digits(text, 4, 2);
    if (!h || !m || *h > 14 || *m > 59) return std::nullopt;
    int s = *h * 3600 + *m * 60;
    return text[0] == '-' ? -s : s;
}

// The zone is required and must follow the seconds directly, so fractions of a second are refused,
// as is second 60.
std::optional<int64_t> ParseIsoTime(const std::string& text) {
    // "YYYY-MM-DDThh:mm:ss" then the zone.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto y = Digits(text, 0, 4);
    auto mo = Digits(text, 5, 2);
    auto d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2);
    auto mi = Digits(text, 14, 2);
    auto s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    if (*mo < 1 || *mo > 12 || *d < 1 || *d > DaysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    auto zone = ParseZoneOffset(text.substr(19));
    if (!zone) return std::nullopt;
    // Local time is ahead of UTC east of it, so the offset is subtracted: 10:00 at +08:00 is 02:00
    // UTC.
    int64_t secs = DaysFromCivil(*y, *mo, *d) * 86400 + *h * 3600 + *mi * 60 + *s - *zone;
    return secs * 1000;
}

}  // namespace engine
