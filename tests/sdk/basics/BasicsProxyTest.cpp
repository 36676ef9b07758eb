/*
 * Checks the player counters in BasicsProxy: counts per day and their roll-over, lifetime sums,
 * reviews, payments and the interstitial unlock. A fixed clock at UTC+8 decides what counts as
 * today, InitData loads an archive from JSON text, and the replaced save hook collects each batch
 * of changed keys for comparison. The state is static, so Reset serves as a restart of the game:
 * the loaded archive is dropped while clock and hooks stay in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "sdk/basics/BasicsProxy.h"

using tavik::BasicsProxy;

namespace {

// 2026-12-29 00:00 local at UTC+8.
constexpr int64_t kDay = 86400000;
constexpr int64_t kHour = 3600000;
// This is 16:00 UTC on the 28th, 8 hours before the UTC midnight used in the New York test.
constexpr int64_t kMidnight = 1798473600000;

class BasicsProxyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        clock = std::make_shared<engine::FixedClock>(kMidnight + 10 * kHour, 8 * 3600);
        engine::WallClock::Set(clock);
        BasicsProxy::Reset();
        // The earlier hooks are kept and put back in TearDown, because the replacements capture
        // this fixture.
        saved_ = BasicsProxy::env();
        BasicsProxy::env().save = [this](const engine::Json& j) { saves.push_back(j); };
        BasicsProxy::env().addLevelRvAd = [this](int32_t n) { levelRv += n; };
    }
    void TearDown() override {
        BasicsProxy::env() = saved_;
        BasicsProxy::Reset();
        engine::WallClock::Set(nullptr);
    }
    std::shared_ptr<engine::FixedClock> clock;
    std::vector<engine::Json> saves;
    int levelRv = 0;
    BasicsProxy::Env saved_;
};

TEST_F(BasicsProxyTest, TodaysCountsSurviveALoadOnlyWhenStampedToday) {
    struct Case {
        const char* name;
        int64_t syncTime;
        int expected;
    } cases[] = {
        {"new player", 0, 0},
        {"earlier today", kMidnight + 1, 3},
        {"last second of today", kMidnight + kDay - 500, 3},
        {"yesterday's last second", kMidnight - 1, 0},
        {"tomorrow", kMidnight + kDay, 0},
    };
    for (const auto& c : cases) {
        BasicsProxy::Reset();
        engine::Json base = {{"today_num", {{"rewarded", 3}}}, {"sync_time", c.syncTime}};
        // Only the "last second of today" row moves the clock, to 100 ms after its stamp and so
        // 400 ms before midnight. The other rows are read at 10:00, which puts the "tomorrow"
        // stamp ahead of the clock; it is rejected just like yesterday's.
        clock->SetNowMs(c.syncTime > kMidnight + kDay - 1000 && c.syncTime < kMidnight + kDay
                            ? c.syncTime + 100
                            : kMidnight + 10 * kHour);
        BasicsProxy::InitData(base.dump(), 0);
        EXPECT_EQ(BasicsProxy::GetTodayNum("rewarded"), c.expected) << c.name;
    }
}

TEST_F(BasicsProxyTest, TheDayWindowRollsOverAtMidnightOnce) {
    BasicsProxy::InitData("{}", 0);
    BasicsProxy::AddInterstitialAdNum();
    BasicsProxy::AddInterstitialAdNum();
    clock->SetNowMs(kMidnight + kDay - 1000);
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 2);
    clock->SetNowMs(kMidnight + kDay + 1000);
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 0);
    BasicsProxy::AddInterstitialAdNum();
    clock->Advance(kHour);
    // After the roll-over the new day's counts hold, check after check.
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 1);
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 1);
    // The lifetime sum does not roll over: two from the first day and one from the second.
    EXPECT_EQ(BasicsProxy::InsAdSum(), 3);
}

TEST_F(BasicsProxyTest, EverySaveOfTodaysCountsCarriesItsStamp) {
    // A stamp of 0 does not fall on today, so the load replaces it with the current time.
    BasicsProxy::InitData(R"({"sync_time":0})", 0);
    int64_t stamp = BasicsProxy::SyncTime();
    EXPECT_EQ(stamp, kMidnight + 10 * kHour);
    BasicsProxy::AddInterstitialAdNum();
    ASSERT_EQ(saves.size(), 1u);
    // Only changed keys are saved, and the stamp travels with today_num. Without it the archive
    // would keep its old stamp, and the next load would throw the day's count away.
    EXPECT_EQ(saves[0],
              engine::Json({{"ins_sum", 1}, {"today_num", {{"interstitial", 1}}}, {"sync_time", stamp}}));
    // A restart the same day reads the saved stamp back and keeps the count.
    engine::Json stored = {{"ins_sum", 1}};
    // A save holds just part of the archive, so its keys are laid over the stored ones before the
    // reload.
    for (auto& [k, v] : saves[0].items()) stored[k] = v;
    BasicsProxy::Reset();
    clock->Advance(2 * kHour);
    BasicsProxy::InitData(stored.dump(), 0);
    EXPECT_EQ(BasicsProxy::GetTodayNum("interstitial"), 1);
}

TEST_F(BasicsProxyTest, RewardedVideosCountByPositionRegistrationDayAndTag) {
    BasicsProxy::InitData(R"({"rv_2":4,"rv_sum_3":1})", 3);
    // Position 2 counts under rv_2 (4 -> 5) and registration day 3 under rv_sum_3 (1 -> 2). Both
    // continue from the loaded values, while rv_sum starts from nothing.
    BasicsProxy::AddRewardedAdNum(2, "revive", 1);
    ASSERT_EQ(saves.size(), 1u);
    std::vector<std::string> keys;
    for (auto& [k, v] : saves[0].items()) keys.push_back(k);
    // Comparing the keys as a list also fixes the order in which they are written.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"rv_sum", "rv_list", "rv_2", "rv_sum_3", "today_num", "sync_time"}));
    EXPECT_EQ(saves[0]["rv_2"], 5);
    EXPECT_EQ(saves[0]["rv_sum_3"], 2);
    EXPECT_EQ(saves[0]["rv_list"], engine::Json({"revive"}));
    BasicsProxy::AddRewardedAdNum(2, "revive", 1);
    EXPECT_EQ(saves[1]["rv_2"], 6);
    EXPECT_EQ(saves[1]["rv_sum_3"], 3);
    // Each video is passed on to the level's own counter as well, once per call here.
    EXPECT_EQ(levelRv, 2);
    EXPECT_EQ(BasicsProxy::GetTodayNum("rewarded"), 2);

    // From the tenth tag on, the list stays and is not sent; day 8 has no per-day key.
    BasicsProxy::Reset();
    saves.clear();
    BasicsProxy::InitData(R"({"rv_list":["a","b","c","d","e","f","g","h","i","j"]})", 8);
    BasicsProxy::AddRewardedAdNum(0, "k", 1);
    // Position 0 adds no rv_0 key either, which leaves the sum, today's count and the stamp.
    EXPECT_EQ(saves[0],
              engine::Json(
                  {{"rv_sum", 1}, {"today_num", {{"rewarded", 1}}}, {"sync_time", kMidnight + 10 * kHour}}));
}

TEST_F(BasicsProxyTest, NothingCountsOrSavesBeforeTheLoad) {
    // Totals counted from zero could overwrite the real ones if they were saved before the archive
    // is in, so these calls change nothing, and the level's video counter is not touched either.
    BasicsProxy::SetMaxLevel(9);
    BasicsProxy::AddRewardedAdNum(1, "t", 1);
    BasicsProxy::AddInterstitialAdNum();
    BasicsProxy::AddPayData(6);
    BasicsProxy::AddReview(5);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(BasicsProxy::MaxLevel(), 0);
    EXPECT_EQ(BasicsProxy::GetTodayNum("rewarded"), 0);
    EXPECT_EQ(levelRv, 0);
}

TEST_F(BasicsProxyTest, ReviewsPaymentsAndUnlock) {
    BasicsProxy::InitData("{}", 0);
    // Passing -1 counts the type up, so two calls give 2, while the 5 below turns it to -1. The
    // review time is saved along with the type.
    BasicsProxy::AddReview(-1);
    BasicsProxy::AddReview(-1);
    EXPECT_EQ(BasicsProxy::ReviewType(), 2);
    EXPECT_EQ(BasicsProxy::ReviewTime(), kMidnight + 10 * kHour);
    BasicsProxy::AddReview(5);
    EXPECT_EQ(BasicsProxy::ReviewType(), -1);
    EXPECT_EQ(saves.back(), engine::Json({{"review_type", -1}, {"review_time", kMidnight + 10 * kHour}}));
    BasicsProxy::AddPayData(6);
    BasicsProxy::AddPayData(0.5);
    EXPECT_EQ(saves.back(), engine::Json({{"pay_count", 2}, {"pay_sum", 6.5}}));

    // Plays the device-local counter behind "ins_unlock". Setting the unlock writes both this
    // counter and the archive, so the unlock can still be read after Reset has dropped the
    // archive.
    int stored = 0;
    BasicsProxy::env().eventNum = [&](const std::string& k) { return k == "ins_unlock" ? stored : 0; };
    BasicsProxy::env().setEventNum = [&](const std::string&, int v) { stored = v; };
    EXPECT_FALSE(BasicsProxy::InterstitialUnlock());
    BasicsProxy::SetInterstitialUnlock(true);
    EXPECT_EQ(saves.back(), engine::Json({{"ins_unlock", true}}));
    BasicsProxy::Reset();
    EXPECT_TRUE(BasicsProxy::InterstitialUnlock());  // the device-local counter holds it before a load
}

TEST_F(BasicsProxyTest, AWrongKindInTheArchiveKeepsTheDefaultWithAWarning) {
    engine::LogCapture log;
    BasicsProxy::InitData(R"({"max_level":"7","pay_sum":2.5,"today_num":[1]})", 0);
    // The text "7" is not converted to a number. The wrong key is passed over by itself, and
    // pay_sum from the same archive is still read.
    EXPECT_EQ(BasicsProxy::MaxLevel(), 0);
    EXPECT_EQ(BasicsProxy::PaySum(), 2.5);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "archive base section: \"max_level\" has the wrong kind"));
    BasicsProxy::Reset();
    BasicsProxy::InitData("not json", 0);
    // Unreadable text still ends in the initialized state, with nothing taken from it.
    EXPECT_TRUE(BasicsProxy::initialized());
}

TEST_F(BasicsProxyTest, DaysFollowTheZonesOffsetAtTheEpoch) {
    // New York was at -05:00 in January 1970; its days start at 05:00 UTC all year round.
    clock->SetOffset(-5 * 3600);
    // The local day runs from 05:00 UTC on the 28th to 05:00 UTC on the 29th. The stamp (14:00 UTC
    // on the 28th) and the first clock time (04:00 UTC on the 29th) both lie inside it although a
    // UTC midnight falls between them; one hour later the next day begins and the count reads 0.
    int64_t utcMidnight = 1798502400000;       // 2026-12-29 00:00 UTC
    clock->SetNowMs(utcMidnight + 4 * kHour);  // 23:00 of the 28th in New York
    BasicsProxy::InitData(
        engine::Json({{"sync_time", utcMidnight - 10 * kHour}, {"today_num", {{"rewarded", 1}}}}).dump(), 0);
    EXPECT_EQ(BasicsProxy::GetTodayNum("rewarded"), 1);
    clock->SetNowMs(utcMidnight + 5 * kHour);
    EXPECT_EQ(BasicsProxy::GetTodayNum("rewarded"), 0);
}

}  // namespace
