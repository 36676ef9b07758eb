/*
 * Checks the displayed pass rate, which starts from a random value in the morning and drifts by
 * random draws as the day goes on. The model stores three numbers, the local day of the month, the
 * step and the rate, and continues from them on the next call. As draws are random, the tests
 * assert bounds for the rate and exact values for day and step.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "game/foundation/common/storage/LocalKey.h"

using engine::Json;

namespace {

// 2026-12-26T00:00:00Z
constexpr int64_t kMidnight26 = 1798243200;

class PassRateTest : public ChallengeTest {
protected:
    // A local wall time on 26 December in a zone.
    void Local(int day, int hour, int minute, int zone) {
        // The zone is an offset in seconds, subtracted to turn wall time into UTC. For 07:30 on
        // the 26th at +08:00 this is 27000 - 28800 = -1800 seconds from midnight, or 23:30Z on the
        // 25th.
        At(kMidnight26 + (day - 26) * kDay + hour * 3600 + minute * 60 - zone, zone);
    }
    std::vector<int32_t> Stored() {
        return store().GetData<std::vector<int32_t>>(game::LocalKey::ChallengePassRate, {});
    }
};

// The steps seen in these tests fit hour / 2 - 3 in whole numbers: 7 gives 0, 9 gives 1, 12 gives
// 3, 18 gives 6 and 23 gives 8.
TEST_F(PassRateTest, TheRateStartsAtSevenAndStepsEveryTwoHoursOnTheLocalClock) {
    for (int zone : {0, kPlus8, kMinus5}) {
        SCOPED_TRACE(zone);
        // The previous zone leaves a record behind, which would break the check that nothing is
        // stored before seven.
        store().DeleteKey(game::LocalKey::ChallengePassRate);

        Local(26, 6, 59, zone);
        EXPECT_EQ(cm().GetChallengePassRate(), 0);
        EXPECT_TRUE(Stored().empty());

        Local(26, 7, 30, zone);
        const int start = cm().GetChallengePassRate();
        EXPECT_GE(start, 60);
        EXPECT_LE(start, 70);
        EXPECT_EQ(Stored(), (std::vector<int32_t>{26, 0, start}));

        Local(26, 7, 59, zone);
        const int saves = prefs->saveCount();
        EXPECT_EQ(cm().GetChallengePassRate(), start);
        EXPECT_EQ(prefs->saveCount(), saves);  // same step: answered without storing

        Local(26, 12, 10, zone);  // step 3: three draws of -1..3
        const int noon = cm().GetChallengePassRate();
        EXPECT_GE(noon, start - 3);
        EXPECT_LE(noon, start + 9);
        EXPECT_EQ(Stored(), (std::vector<int32_t>{26, 3, noon}));
        Local(26, 13, 59, zone);
        EXPECT_EQ(cm().GetChallengePassRate(), noon);

        Local(26, 23, 0, zone);  // step 8: five more draws
        const int night = cm().GetChallengePassRate();
        EXPECT_GE(night, noon - 5);
        EXPECT_LE(night, noon + 15);
        EXPECT_EQ(Stored()[1], 8);

        Local(27, 7, 10, zone);  // a new day of the month draws a new start
        const int next = cm().GetChallengePassRate();
        EXPECT_GE(next, 60);
        EXPECT_LE(next, 70);
        EXPECT_EQ(Stored(), (std::vector<int32_t>{27, 0, next}));
    }
}

TEST_F(PassRateTest, TheLocalHourDecidesNotTheUtcOne) {
    // 2026-12-26T23:30Z is 07:30 on the 27th at +08:00 and 18:30 on the 26th at -05:00.
    At(kMidnight26 + 23 * 3600 + 1800, kPlus8);
    EXPECT_GE(cm().GetChallengePassRate(), 60);
    EXPECT_EQ(Stored()[0], 27);
    EXPECT_EQ(Stored()[1], 0);
    store().DeleteKey(game::LocalKey::ChallengePassRate);
    At(kMidnight26 + 23 * 3600 + 1800, kMinus5);
    cm().GetChallengePassRate();
    EXPECT_EQ(Stored()[0], 26);
    EXPECT_EQ(Stored()[1], 6);
    // 2026-12-26T22:00Z is 06:00 on the 27th at +08:00: too early.
    At(kMidnight26 + 22 * 3600, kPlus8);
    EXPECT_EQ(cm().GetChallengePassRate(), 0);
}

TEST_F(PassRateTest, ConfiguredRangesAreReadSafely) {
    // An empty range gives 0, a single number is a fixed rate, reversed limits are swapped, and
    // results are held within 0 to 100.
    struct Case {
        Json range;
        int lo, hi;
    } cases[] = {
        {Json::array(), 0, 0},
        {{80}, 80, 80},
        {{70, 60}, 60, 70},
        {{150, 160}, 100, 100},
        {{-20, -10}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.dump());
        SetPublic({{"challengeRate", c.range}});
        // A rate kept from the previous row would be returned again instead of one drawn from the
        // new range.
        store().DeleteKey(game::LocalKey::ChallengePassRate);
        Local(26, 7, 30, 0);
        const int rate = cm().GetChallengePassRate();
        EXPECT_GE(rate, c.lo);
        EXPECT_LE(rate, c.hi);
    }
}

TEST_F(PassRateTest, ADamagedStoredStepIsBounded) {
    // Taken literally, going from step -2000000000 to step 1 would need about two billion draws.
    // The bounds 49 to 53 allow for a single draw of -1 to 3 on the stored 50.
    store().SetData(game::LocalKey::ChallengePassRate, std::vector<int32_t>{26, -2000000000, 50});
    Local(26, 9, 0, 0);  // step 1
    const int rate = cm().GetChallengePassRate();
    EXPECT_GE(rate, 49);
    EXPECT_LE(rate, 53);
    EXPECT_EQ(Stored(), (std::vector<int32_t>{26, 1, rate}));
}

}  // namespace
