/*
 * Pins the time, random, weighted-draw and screen helpers of Tools and ConstantFun to exact
 * results. Tests that depend on the current time or on chance use a fixture that seeds the
 * generator first and lets them install a fixed clock with a chosen zone offset. That clock is
 * global state, so teardown takes it out again. Expected times are written as ISO text and turned
 * into Unix seconds by one helper. Log checks rely on a LogCapture that has to exist before the
 * call whose messages it should see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/common/util/Tools.h"

using engine::LogCapture;
using engine::LogLevel;
using game::ConstantFun;
using game::Tools;

namespace {

// Parses to milliseconds and answers seconds, the unit the time helpers work in. Text that does
// not parse marks the test as failed and yields 0, so the caller still runs on.
int64_t At(const char* iso) {
    auto ms = engine::ParseIsoTime(iso);
    EXPECT_TRUE(ms.has_value()) << iso;
    return ms.value_or(0) / 1000;
}

// A fixed wall clock and a seeded random source per test.
class ToolsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Seeding per test keeps the draws repeatable, whichever tests ran before.
        engine::Random::Seed(12345);
    }
    void TearDown() override {
        // The clock is global, so leaving it installed would freeze time for later tests.
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
    }
    // At gives seconds and FixedClock is fed milliseconds, hence the factor of 1000. The offset is
    // in seconds east of UTC, such as 8 * 3600 for +08:00; it moves the local date but not the
    // instant.
    void SetClock(const char* iso, int offsetSeconds = 0) {
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(At(iso) * 1000, offsetSeconds));
    }
};

}  // namespace

TEST(FormatCountdownTest, Texts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Seconds are dropped and minutes are shown even when 0. Zero hours are left out once there
    // are days: 86400 reads as one day and 0 minutes, while 90061 splits into 1 day, 1 hour, 1
    // minute and a lost second. Zero and negative input share a text of their own, different from
    // the one for 59 seconds.
    const Case cases[] = {
        {0, "0分钟"},          {-5, "0分钟"},          {59, "0分"},           {60, "1分"},
        {3600, "1时0分"},      {86399, "23时59分"},    {86400, "1天0分"},     {86400 + 3600 + 60 + 1, "1天1时1分"},
        {86400 * 3 + 59, "3天0分"}, {INT64_MAX, "106751991167300天15时30分"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tools::FormatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(ToolsTest, NextWeekMondayIsAlwaysAheadInUtc) {
    struct Case {
        const char* now;
        const char* expected;
        int offset;
    };
    // The answer is strictly later than now, so Monday at midnight gives the Monday after. The
    // 1969 row is a Wednesday with a negative timestamp, where a weekday taken by plain remainder
    // could come out negative.
    const Case cases[] = {
        {"2024-05-06T00:00:00Z", "2024-05-13T00:00:00Z", 0},      // Monday: a week ahead
        {"2024-05-12T23:59:00Z", "2024-05-13T00:00:00Z", 0},      // Sunday: the next day
        {"2024-05-12T23:59:00Z", "2024-05-13T00:00:00Z", 8 * 3600},  // local Monday already; UTC counts
        {"2024-05-08T12:00:00Z", "2024-05-13T00:00:00Z", -5 * 3600},
        {"2024-05-11T23:59:59Z", "2024-05-13T00:00:00Z", 0},      // Saturday
        {"1969-12-31T12:00:00Z", "1970-01-05T00:00:00Z", 0},      // before the epoch
    };
    for (const auto& c : cases) {
        SetClock(c.now, c.offset);
        EXPECT_EQ(Tools::GetNextWeekMondayTimestamp(), At(c.expected)) << c.now;
    }
}

TEST_F(ToolsTest, NextMonthFirstDay) {
    struct Case {
        const char* now;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-12-15T10:00:00Z", "2025-01-01T00:00:00Z"},
        {"2024-01-31T23:59:59Z", "2024-02-01T00:00:00Z"},
        {"2024-02-29T00:00:00Z", "2024-03-01T00:00:00Z"},
        {"2024-03-01T00:00:00Z", "2024-04-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        // The month is taken in UTC although the zone is +08:00. 2024-01-31T23:59:59Z is already 1
        // February locally, yet the answer is 1 February and not 1 March.
        SetClock(c.now, 8 * 3600);
        EXPECT_EQ(Tools::GetNextMonthFirstDayTimestamp(), At(c.expected)) << c.now;
    }
}

// A date text is 00:00 of that date in the local zone.
TEST_F(ToolsTest, DateTextsAreLocalMidnight) {
    struct Case {
        const char* text;
        int offset;
        const char* expectedUtc;  // nullptr: -1
    };
    // Local midnight is UTC midnight minus the offset: 1 May starts at 16:00 UTC on 30 April at
    // +08:00, and at 05:00 UTC on 1 May at -05:00. Blanks around the text are ignored, but a time
    // after the date, mixed separators and days that the calendar lacks are refused.
    const Case cases[] = {
        {"2024-05-01", 8 * 3600, "2024-04-30T16:00:00Z"},
        {"2024-05-01", -5 * 3600, "2024-05-01T05:00:00Z"},
        {"2024-05-01", 0, "2024-05-01T00:00:00Z"},
        {"2024-5-1", 8 * 3600, "2024-04-30T16:00:00Z"},
        {"2024/05/01", 8 * 3600, "2024-04-30T16:00:00Z"},
        {"2024/5/01", -5 * 3600, "2024-05-01T05:00:00Z"},
        {"  2024-05-01\t", 0, "2024-05-01T00:00:00Z"},
        {"2024-12-31", -5 * 3600, "2024-12-31T05:00:00Z"},
        {"2025-01-01", 8 * 3600, "2024-12-31T16:00:00Z"},
        {"2024-02-29", 0, "2024-02-29T00:00:00Z"},
        {"2024/5/1", 0, nullptr},  // after a slash the day takes two digits
        {"2024.05.01", 0, nullptr},
        {"2024/05-01", 0, nullptr},
        {"24-05-01", 0, nullptr},
        {"2024-005-01", 0, nullptr},
        {"2024-05-01 10:00", 0, nullptr},
        {"2023-02-29", 0, nullptr},
        {"2024-13-01", 0, nullptr},
        {"2024-04-31", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Just the offset matters here; the clock's own date, 1 June, does not enter the results.
        SetClock("2024-06-01T00:00:00Z", c.offset);
        const int64_t expected = c.expectedUtc ? At(c.expectedUtc) : -1;
        EXPECT_EQ(Tools::ConvertDateToUnixSeconds(c.text), expected) << "'" << c.text << "' at " << c.offset;
    }
}

TEST_F(ToolsTest, SameDayIsTheUtcDateEvenWhenTheLocalDateAgrees) {
    // At +08:00 the first pair below is 08:00:00 and 07:59:59 on 2 May, one local day, so a
    // comparison of local dates would wrongly answer true.
    SetClock("2024-05-01T12:00:00Z", 8 * 3600);
    LogCapture log;
    // 16:00 and 15:59 UTC are the same local day at +08:00 but different UTC days only across midnight.
    EXPECT_FALSE(ConstantFun::isSameDay(At("2024-05-02T00:00:00Z"), At("2024-05-01T23:59:59Z")));
    // The log line gives both UTC dates in argument order.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "isSameDay==============2024-05-02  2024-05-01"));
    EXPECT_TRUE(ConstantFun::isSameDay(At("2024-05-01T00:00:00Z"), At("2024-05-01T23:59:59Z")));
    EXPECT_FALSE(ConstantFun::isSameDay(At("2024-05-01T15:59:59Z"), At("2024-05-01T16:00:00Z") + 86400));
    // -1 is 23:59:59 and -86400 is 00:00:00 of one date. Day numbers must therefore be floored:
    // division toward zero would put -1 in day 0 and -86400 in day -1.
    EXPECT_TRUE(ConstantFun::isSameDay(-1, -86400));  // both 1969-12-31
    EXPECT_TRUE(log.Contains(LogLevel::Info, "isSameDay==============1969-12-31  1969-12-31"));
}

TEST(DaysDifferenceTest, WholeUtcDays) {
    struct Case {
        const char* cur;
        const char* pre;
        int days;
    };
    // Date changes are counted, not spans of 24 hours: two minutes across midnight make 1, and
    // 86399 seconds within one date make 0. The 367 is 366 days from 28 February 2024 to 28
    // February 2025, leap day included, plus one more to 1 March.
    const Case cases[] = {
        {"2024-05-02T00:01:00Z", "2024-05-01T23:59:00Z", 1},
        {"2024-05-01T23:59:00Z", "2024-05-02T00:01:00Z", -1},
        {"2024-05-01T23:59:59Z", "2024-05-01T00:00:00Z", 0},
        {"2025-03-01T00:00:00Z", "2024-02-28T23:00:00Z", 367},
        {"1970-01-01T00:00:00Z", "1969-12-31T23:59:59Z", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ConstantFun::GetDaysDifference(At(c.cur), At(c.pre)), c.days) << c.cur;
    // Far-apart times do not overflow 32 bits.
    EXPECT_EQ(ConstantFun::GetDaysDifference(INT64_MAX, INT64_MIN), INT_MAX);
    // The gap is about 2.1e14 days, so the result is held at the end of the int range that matches
    // its sign. Subtracting the seconds before dividing would overflow 64 bits.
    EXPECT_EQ(ConstantFun::GetDaysDifference(INT64_MIN, INT64_MAX), INT_MIN);
}

TEST_F(ToolsTest, IsBeforeDateReadsLocalTime) {
    // At +08:00 the date 2024-05-01 begins at 2024-04-30T16:00:00Z. The comparison is strict: one
    // second earlier is before it, the bound itself is not.
    SetClock("2024-05-01T00:00:00Z", 8 * 3600);
    EXPECT_TRUE(ConstantFun::IsBeforeDate(At("2024-04-30T15:59:59Z"), "2024-05-01"));
    EXPECT_FALSE(ConstantFun::IsBeforeDate(At("2024-04-30T16:00:00Z"), "2024-05-01"));
    // 10:00 local is 02:00 UTC. Unlike Tools::ConvertDateToUnixSeconds, this reader accepts a time
    // after the date, with or without seconds.
    EXPECT_TRUE(ConstantFun::IsBeforeDate(At("2024-05-01T01:59:59Z"), "2024/05/01 10:00"));
    EXPECT_FALSE(ConstantFun::IsBeforeDate(At("2024-05-01T02:00:30Z"), "2024-05-01 10:00:30"));
    LogCapture log;
    // An unreadable date also answers false, so false alone does not prove that the time has been
    // reached; the error line tells the two apart.
    EXPECT_FALSE(ConstantFun::IsBeforeDate(0, "soon"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IsBeforeDate: 日期格式错误: soon"));
}

TEST_F(ToolsTest, WeightedDrawRefusesBadListsWithTheirWarnings) {
    struct Case {
        std::vector<int> weights;
        const char* warning;
    };
    // The last two lists have positive totals, 2 and 4, and are still refused, so checking the sum
    // is not enough: the sign of the single weights counts too.
    const Case cases[] = {
        {{}, "权重列表为空或无效"},
        {{0, 0}, "总权重为0或负数"},
        {{3, -1}, "权重值不能为负数"},
        {{-1, 5}, "权重值不能为负数"},
    };
    for (const auto& c : cases) {
        // A new capture per case makes the count of two below cover exactly the int call and the
        // float call.
        LogCapture log;
        EXPECT_EQ(Tools::GetWeightedRandomIndex(c.weights), -1);
        std::vector<float> reals(c.weights.begin(), c.weights.end());
        EXPECT_EQ(Tools::GetWeightedRandomIndex(reals), -1);
        EXPECT_EQ(log.lines().size(), 2u);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, LogLevel::Warning);
            EXPECT_EQ(line.text, c.warning);
        }
    }
}

TEST_F(ToolsTest, WeightedDrawNeverPicksAZeroWeight) {
    std::set<int> ints, reals;
    for (int i = 0; i < 500; ++i) {
        // Zeros at the front, in the middle and at the end guard the edges of the draw: neither
        // the lowest nor the highest drawn number may land on an empty slot. In {0, 5} the lowest
        // draw has to skip index 0.
        ints.insert(Tools::GetWeightedRandomIndex(std::vector<int>{0, 5, 0, 2, 0}));
        reals.insert(Tools::GetWeightedRandomIndex(std::vector<float>{0.f, 5.f, 0.f, 2.f, 0.f}));
        EXPECT_EQ(Tools::GetWeightedRandomIndex(std::vector<int>{0, 5}), 1);
        EXPECT_EQ(Tools::GetWeightedRandomIndex(std::vector<float>{0.f, 5.f}), 1);
    }
    EXPECT_EQ(ints, (std::set<int>{1, 3}));
    EXPECT_EQ(reals, (std::set<int>{1, 3}));
}

TEST_F(ToolsTest, WeightedDrawFollowsTheWeights) {
    int hits[2] = {0, 0};
    int realHits[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) {
        // Index 1 holds 3 of 4 parts, so about 3000 of 4000 draws. The standard deviation of that
        // share is near 0.007, which makes the tolerance of 0.04 more than five deviations wide.
        ++hits[Tools::GetWeightedRandomIndex(std::vector<int>{1, 3})];
        ++realHits[Tools::GetWeightedRandomIndex(std::vector<float>{1.f, 3.f})];
    }
    EXPECT_NEAR(hits[1] / 4000.0, 0.75, 0.04);
    EXPECT_NEAR(realHits[1] / 4000.0, 0.75, 0.04);
    // Weights whose sum passes 32 bits still draw both ends.
    std::set<int> seen;
    // The total is 3 * 2147483647 = 6442450941, so the sum and the drawn number need 64 bits.
    for (int i = 0; i < 200; ++i) seen.insert(Tools::GetWeightedRandomIndex(std::vector<int>{INT_MAX, INT_MAX, INT_MAX}));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(ToolsTest, RandomWeightWalksFromTheEnd) {
    for (int i = 0; i < 200; ++i) {
        // This draw has no failure value: weights that are all zero fall through to the last
        // index, and an empty list gives 0. A caller must rule out an empty list before using the
        // result as an index.
        EXPECT_EQ(ConstantFun::RandomWeight({0, 0, 0}), 2);
        EXPECT_EQ(ConstantFun::RandomWeight({}), 0);
        EXPECT_EQ(ConstantFun::RandomWeight({0, 5}), 1);
        const int big = ConstantFun::RandomWeight({INT_MAX, INT_MAX});
        EXPECT_TRUE(big == 0 || big == 1);
    }
}

TEST_F(ToolsTest, RandomNumbersAreDistinctAndInRange) {
    for (int i = 0; i < 50; ++i) {
        // Three distinct numbers from 1 to 3 must use up the range, so the sorted result is exact
        // whatever the seed.
        auto perm = Tools::GetRandomNumbersList(3, 1, 3);
        std::sort(perm.begin(), perm.end());
        EXPECT_EQ(perm, (std::vector<int>{1, 2, 3}));
        // Both bounds belong to the range; -2 to 7 offers ten values.
        auto some = Tools::GetRandomNumbersList(4, -2, 7);
        ASSERT_EQ(some.size(), 4u);
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
        for (int v : some) EXPECT_TRUE(v >= -2 && v <= 7);
    }
    // The whole int range is a valid pool and is not built in full.
    auto wide = Tools::GetRandomNumbersList(2, INT_MIN, INT_MAX);
    // The range holds 2^32 values, one more than an unsigned 32-bit count can express.
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_NE(wide[0], wide[1]);

    EXPECT_TRUE(Tools::GetRandomNumbersList(0, 1, 3).empty());
    // Two bad requests end differently: a reversed range, 5 to 4, yields nothing, while asking for
    // 5 of 3 values is cut down to the whole range. Both leave a warning.
    LogCapture log;
    EXPECT_TRUE(Tools::GetRandomNumbersList(2, 5, 4).empty());
    auto clamped = Tools::GetRandomNumbersList(5, 1, 3);
    std::sort(clamped.begin(), clamped.end());
    EXPECT_EQ(clamped, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetRandomNumbersList: 范围5-4为空"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetRandomNumbersList: 数量5超过范围1-3"));
}

TEST_F(ToolsTest, RandomPicksAndOrders) {
    LogCapture log;
    // With nothing to pick, the answer is an empty optional, so callers have to check it before
    // dereferencing unless they know the list has elements.
    EXPECT_FALSE(ConstantFun::RandomArray(std::vector<int>{}).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RandomArray: 列表为空"));
    EXPECT_EQ(ConstantFun::RandomArray(std::vector<int>{9}), 9);
    const int arr[] = {4, 5};
    std::set<int> picked;
    for (int i = 0; i < 100; ++i) picked.insert(*ConstantFun::RandomArray(arr));
    EXPECT_EQ(picked, (std::set<int>{4, 5}));

    std::set<std::vector<int>> orders;
    // The shuffle works in place, so v starts as 1, 2, 3 again in each round. A fair shuffle would
    // miss one of the 3! = 6 orders in 300 rounds with a chance of about 1e-23.
    for (int i = 0; i < 300; ++i) {
        std::vector<int> v{1, 2, 3};
        ConstantFun::ListRandomSort(v);
        orders.insert(v);
    }
    EXPECT_EQ(orders.size(), 6u);  // every order can come out
    std::vector<int> empty;
    ConstantFun::ListRandomSort(empty);
    EXPECT_TRUE(empty.empty());
    // Equal bounds are a valid range of one value.
    EXPECT_EQ(ConstantFun::GetRandom(3, 3), 3);
}

TEST(ToolsScreenTest, ConversionsFallBackToOrigin) {
    // The two callables form a chain from world to screen to canvas: {1, 2, 3} becomes (10, 20) on
    // screen and then (0.1, 0.2). The depth of 5 is dropped on the way.
    auto camera = [](const glm::vec3& p) { return glm::vec3(p.x * 10.f, p.y * 10.f, 5.f); };
    auto plane = [](const glm::vec2& s) -> std::optional<glm::vec3> {
        // World x = -1 gives screen x = -10 and ends here without a point. The conversion then
        // answers (0, 0), which a caller cannot tell from a real hit at the origin.
        if (s.x < 0) return std::nullopt;
        return glm::vec3(s.x / 100.f, s.y / 100.f, 0.f);
    };
    EXPECT_EQ(Tools::ConvertWorldToCanvasPosition({1.f, 2.f, 3.f}, camera, plane), glm::vec2(0.1f, 0.2f));
    EXPECT_EQ(Tools::ConvertWorldToCanvasPosition({-1.f, 2.f, 3.f}, camera, plane), glm::vec2(0.f, 0.f));
    EXPECT_EQ(Tools::ConvertWorldToCanvasPosition({1.f, 2.f, 3.f}, nullptr, plane), glm::vec2(0.f, 0.f));
    auto rect = [](const glm::vec2&) -> std::optional<glm::vec2> { return std::nullopt; };
    EXPECT_EQ(Tools::ConvertWorldToUILocalPosition(rect, {1.f, 2.f, 3.f}, camera), glm::vec2(0.f, 0.f));

    // A null clip list counts as having no clips.
    EXPECT_FALSE(Tools::HasAnimation("idle", nullptr));
    const std::vector<std::string> clips{"idle", "run"};
    EXPECT_TRUE(Tools::HasAnimation("run", &clips));
    EXPECT_FALSE(Tools::HasAnimation("jump", &clips));
    EXPECT_FALSE(Tools::isDeviceLow());
}
