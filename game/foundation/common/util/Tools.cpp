/*
 * Provides weighted and non-repeating random picks, world-to-canvas conversions, and the calendar
 * arithmetic behind timestamps, date texts and countdowns. Dates pass through day numbers counted
 * from 1970-01-01: UtcDays turns seconds into such a number, the engine's civil-date functions map
 * it to year, month and day or back, and multiplying by kDay returns to seconds. Local time enters
 * through LocalMidnightToUnixSeconds, while the week and month boundaries are in UTC. The random
 * picks draw from the engine's shared generator.
 */
#include "game/foundation/common/util/Tools.h"

#include <cctype>
#include <random>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/common/util/Constant.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;

// Reads 1..maxDigits digits (at least minDigits) at pos.
std::optional<int> ReadNumber(std::string_view s, size_t& pos, size_t minDigits, size_t maxDigits) {
    size_t start = pos;
    int value = 0;
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos - start < minDigits) return std::nullopt;
    if (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) return std::nullopt;  // too many
    return value;
}

// The result points into the caller's characters, so it is valid only while that text lives. Blank
// input gives an empty view.
std::string_view TrimBlanks(std::string_view s) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// The sign is added after padding and does not count towards width: -5 at width 4 gives "-0005".
// Longer numbers are not cut.
std::string Pad(int64_t v, int width) {
    std::string t = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<size_t>(width) - t.size(), '0');
    return v < 0 ? "-" + t : t;
}

// Without a positive weight this gives the last index, or -1 for an empty list. The float picker
// calls it only after finding a positive sum, so there a positive weight exists.
int LastPositive(const std::vector<float>& weights) {
    for (int i = static_cast<int>(weights.size()) - 1; i >= 0; --i)
        if (weights[static_cast<size_t>(i)] > 0) return i;
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace

int Tools::GetWeightedRandomIndex(const std::vector<int>& weights) {
    if (weights.empty()) {
        engine::Log::Warning("权重列表为空或无效");
        return -1;
    }
    int64_t sum = 0;  // 64 bits: many large weights must not overflow
    for (int w : weights) {
        if (w < 0) {
            engine::Log::Warning("权重值不能为负数");
            return -1;
        }
        sum += w;
    }
    // Negative weights have already been refused, so this catches a list of zeros.
    if (sum <= 0) {
        engine::Log::Warning("总权重为0或负数");
        return -1;
    }
    // The draw starts at 1 so that zero weights cannot win. With {2, 0, 3}, draws 1 and 2 give
    // index 0 and draws 3 to 5 give index 2; at index 1 the total is still 2, which a draw of 2
    // has already met.
    const int64_t a = std::uniform_int_distribution<int64_t>(1, sum)(engine::Random::engine());
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total >= a) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

int Tools::GetWeightedRandomIndex(const std::vector<float>& weights) {
    if (weights.empty()) {
        engine::Log::Warning("权重列表为空或无效");
        return -1;
    }
    float sum = 0;
    for (float w : weights) {
        if (w < 0) {
            engine::Log::Warning("权重值不能为负数");
            return -1;
        }
        sum += w;
    }
    // Written as a negation so that a NaN sum is refused as well; sum <= 0 would be false for NaN
    // and let it through.
    if (!(sum > 0)) {
        engine::Log::Warning("总权重为0或负数");
        return -1;
    }
    const float r = engine::Random::Range(0.f, sum);
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        // The comparison is strict so that r = 0 passes over a leading zero weight.
        if (r < total) return static_cast<int>(i);
    }
    // r drew the very end of the range: the last weight that can be drawn at all, never a zero weight.
    return LastPositive(weights);
}

// Returns distinct numbers from min to max, both included, in random order. An empty range or a
// count of zero or less gives an empty list.
std::vector<int> Tools::GetRandomNumbersList(int count, int min, int max) {
    std::vector<int> result;
    if (count <= 0 || min > max) {
        if (count > 0) engine::Log::Warning(engine::FormatText("GetRandomNumbersList: 范围{0}-{1}为空", {std::to_string(min), std::to_string(max)}));
        return result;
    }
    // Widened before subtracting, because the full int range holds 4294967296 numbers and would
    // overflow int.
    const int64_t poolSize = static_cast<int64_t>(max) - min + 1;
    int64_t n = count;
    if (n > poolSize) {
        engine::Log::Warning(engine::FormatText("GetRandomNumbersList: 数量{0}超过范围{1}-{2}",
                                                {std::to_string(count), std::to_string(min), std::to_string(max)}));
        // A pool can give each number once, so asking for 5 out of 1 to 3 returns those three
        // numbers.
        n = poolSize;
    }
    // The pool min..max, kept sparse: only the places that a draw has moved are stored. Each draw takes
    // the element at a random place and fills the place with the pool's last element.
    std::unordered_map<int64_t, int64_t> moved;
    auto at = [&](int64_t i) {
        auto it = moved.find(i);
        return it == moved.end() ? i : it->second;
    };
    result.reserve(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) {
        const int64_t remaining = poolSize - k;
        const int64_t i = std::uniform_int_distribution<int64_t>(0, remaining - 1)(engine::Random::engine());
        result.push_back(static_cast<int>(min + at(i)));
        // Example with the pool 1..5: drawing place 1 first yields 2, and place 1 then stands for
        // offset 4. The next draw covers places 0 to 3, where place 1 now yields 5. Reading the
        // last place through at() matters, since an earlier draw may have refilled it.
        moved[i] = at(remaining - 1);
    }
    return result;
}

glm::vec2 Tools::ConvertWorldToCanvasPosition(const glm::vec3& wdPos, const WorldToScreenFn& mainCamera,
                                              const ScreenToCanvasPlaneFn& canvasPlane) {
    if (!mainCamera || !canvasPlane) return {0.f, 0.f};
    const glm::vec3 screen = mainCamera(wdPos);
    auto hit = canvasPlane(glm::vec2(screen.x, screen.y));
    // A miss gives the same (0, 0) as a missing function, so callers cannot tell either from a
    // real hit at the origin.
    if (!hit) return {0.f, 0.f};
    return {hit->x, hit->y};
}

glm::vec2 Tools::ConvertWorldToUILocalPosition(const ScreenToRectLocalFn& parent, const glm::vec3& wdPos,
                                               const WorldToScreenFn& mainCamera) {
    if (!mainCamera || !parent) return {0.f, 0.f};
    const glm::vec3 screen = mainCamera(wdPos);
    return parent(glm::vec2(screen.x, screen.y)).value_or(glm::vec2(0.f, 0.f));
}

bool Tools::HasAnimation(const std::string& animName, const std::vector<std::string>* clipStateNames) {
    if (!clipStateNames) return false;
    for (const auto& n : *clipStateNames)
        if (n == animName) return true;
    return false;
}

bool Tools::IsValidDate(int year, int month, int day) {
    // The month has to be checked before it is used as an index into days.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when divisible by 400: 2000 has a 29 February, 1900 does
    // not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = month == 2 && leap ? 29 : days[month - 1];
    return day <= last;
}

int64_t Tools::LocalMidnightToUnixSeconds(const engine::CivilDate& date) {
    const auto& clock = engine::WallClock::Get();
    const int64_t local = engine::DaysFromCivil(date.year, date.month, date.day) * kDay;
    // The zone's offset is asked at a UTC instant; settle it on the instant we land on.
    int64_t utc = local - clock.LocalOffsetSeconds(local);
    // The first pass asked for the offset at local time read as if it were UTC; this one asks at
    // the estimated instant, which matters when an offset change lies between the two. With a
    // fixed offset of 28800 both passes give local - 28800.
    utc = local - clock.LocalOffsetSeconds(utc);
    return utc;
}

// Gives local midnight of a date text, or -1 when the text does not parse or names no real day.
int64_t Tools::ConvertDateToUnixSeconds(const std::string& dateStr) {
    const std::string_view s = TrimBlanks(dateStr);
    size_t pos = 0;
    auto year = ReadNumber(s, pos, 4, 4);
    if (!year || pos >= s.size() || (s[pos] != '/' && s[pos] != '-')) return -1;
    const char sep = s[pos++];
    auto month = ReadNumber(s, pos, 1, 2);
    if (!month || pos >= s.size() || s[pos] != sep) return -1;
    ++pos;
    // After a slash the day takes exactly two digits; after a dash one or two.
    auto day = sep == '/' ? ReadNumber(s, pos, 2, 2) : ReadNumber(s, pos, 1, 2);
    // Nothing may follow the day, so "2024-01-05 12:00" gives -1.
    if (!day || pos != s.size()) return -1;
    if (!IsValidDate(*year, *month, *day)) return -1;
    return LocalMidnightToUnixSeconds({*year, *month, *day});
}

int64_t Tools::UtcDays(int64_t unixSeconds) {
    int64_t q = unixSeconds / kDay;
    // Division truncates towards zero, so negative times need rounding down: -1 has quotient 0 and
    // remainder -1, which makes it day -1, 1969-12-31.
    if (unixSeconds % kDay < 0) --q;
    return q;
}

std::string Tools::UtcDateText(int64_t unixSeconds) {
    const auto d = engine::CivilFromDays(UtcDays(unixSeconds));
    return Pad(d.year, 4) + "-" + Pad(d.month, 2) + "-" + Pad(d.day, 2);
}

int64_t Tools::GetNextWeekMondayTimestamp() {
    const int64_t today = UtcDays(engine::WallClock::Get().NowSeconds());
    // 1970-01-01 was a Thursday (4).
    int64_t w = (today + 4) % 7;
    // The remainder keeps the sign of its left side, so a clock set before 1970 could give a
    // negative weekday.
    if (w < 0) w += 7;
    // With Sunday as 0, a Sunday gives 8 % 7 = 1 day ahead and a Wednesday (3) gives 5. A Monday
    // gives 0, which becomes 7, so the answer is later than today even on a Monday.
    int64_t ahead = (8 - w) % 7;
    if (ahead == 0) ahead = 7;
    return (today + ahead) * kDay;
}

int64_t Tools::GetNextMonthFirstDayTimestamp() {
    const auto d = engine::CivilFromDays(UtcDays(engine::WallClock::Get().NowSeconds()));
    int year = d.year, month = d.month + 1;
    // December gives month 13, which has to become January of the next year.
    if (month > 12) {
        month = 1;
        ++year;
    }
    return engine::DaysFromCivil(year, month, 1) * kDay;
}

std::string Tools::FormatCountdown(int64_t s) {
    // Zero and negative times, such as a deadline already passed, share one fixed text.
    if (s <= 0) return "0分钟";
    std::string out;
    if (s >= kDay) out += engine::FormatText("{0}天", {std::to_string(s / kDay)});
    // Hours are left out when zero, even after a day count: 90061 seconds give "1天1时1分", 86460
    // give "1天1分". Leftover seconds are dropped, so 59 gives "0分".
    if (s % kDay >= 3600) out += engine::FormatText("{0}时", {std::to_string((s % kDay) / 3600)});
    out += engine::FormatText("{0}分", {std::to_string((s % 3600) / 60)});
    return out;
}

void Tools::ShareRandomImageUrl(const std::string& /*query*/) {
    if (Constant::imageIdList.empty()) return;
    const int i = engine::Random::Range(0, static_cast<int>(Constant::imageIdList.size()));
    (void)Constant::imageIdList[static_cast<size_t>(i)];
}

}  // namespace game
