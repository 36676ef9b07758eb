#include <gtest/gtest.h>

#include <memory>

#include "engine/core/WallClock.h"
#include "sdk/core/TimeUtil.h"

using namespace tavik;

namespace {

int64_t At(const char* iso) { return *engine::ParseIsoTime(iso); }

class TimeUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<engine::FixedClock>(At("2026-12-29T10:00:00Z"), 8 * 3600);
        engine::WallClock::Set(clock);
        TimeUtil::ResetDiff();
    }
    void TearDown() override {
        engine::WallClock::Set(nullptr);
        TimeUtil::ResetDiff();
    }
    std::shared_ptr<engine::FixedClock> clock;
};

}  // namespace

TEST_F(TimeUtilTest, LocalDaysFollowTheZoneOffset) {
    // +08:00: local 2026-12-29 starts at 2026-12-28T16:00Z.
    const int64_t now = TimeUtil::GetTime();
    EXPECT_EQ(TimeUtil::GetDayStartTime(now), At("2026-12-28T16:00:00Z"));
    EXPECT_EQ(TimeUtil::GetDayEndTime(now), At("2026-12-29T15:59:59Z"));
    EXPECT_TRUE(TimeUtil::IsSameDay(At("2026-12-28T16:00:00Z"), At("2026-12-29T15:59:59Z")));
    EXPECT_FALSE(TimeUtil::IsSameDay(At("2026-12-28T15:59:59Z"), At("2026-12-28T16:00:00Z")));
    // 23:59 and 00:01 of the next local day are one day apart, in either order.
    EXPECT_EQ(TimeUtil::GetDiffDayNum(At("2026-12-29T15:59:00Z"), At("2026-12-29T16:01:00Z")), 1);
    EXPECT_EQ(TimeUtil::GetDiffDayNum(At("2026-12-29T16:01:00Z"), At("2026-12-29T15:59:00Z")), 1);
    EXPECT_EQ(TimeUtil::GetDiffDayNum(At("2026-12-29T01:00:00Z"), At("2026-12-29T09:00:00Z")), 0);
}

TEST_F(TimeUtilTest, WeekAndMonthEnds) {
    clock->SetOffset(0);
    // 2026-12-27 is a Sunday.
    EXPECT_EQ(TimeUtil::GetWeekEndTime(At("2026-12-27T12:00:00Z")), At("2026-12-27T23:59:59Z"));
    EXPECT_EQ(TimeUtil::GetWeekEndTime(At("2026-12-28T12:00:00Z")), At("2027-01-03T23:59:59Z"));
    EXPECT_EQ(TimeUtil::GetMonthEndTime(At("2026-12-15T12:00:00Z")), At("2027-01-01T00:00:00Z"));
    EXPECT_EQ(TimeUtil::GetMonthEndTime(At("2026-02-01T00:00:00Z")), At("2026-03-01T00:00:00Z"));
}

TEST_F(TimeUtilTest, ServerTimeSetsTheOffsetAndOnlyThat) {
    const int64_t device = TimeUtil::GetSystemTime();
    TimeUtil::UpdateServerTime(device + 5000);
    EXPECT_EQ(TimeUtil::GetTime(), device + 5000);
    EXPECT_EQ(TimeUtil::GetSystemTime(), device);
    clock->Advance(1000);
    EXPECT_EQ(TimeUtil::GetTime(), device + 6000);
}
