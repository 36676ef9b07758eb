/*
 * Checks what the SDK keeps on the device between runs: the level record, today's counters, event
 * counters, the attribution type and the ids. Tests write through the bridge's storage or the
 * LocalData, ServerData and AppData setters, then read back the stored text or the state in
 * memory. A Reset call stands for a restart: it clears what is held in memory, so the next read
 * has to come from storage.
 */
#include <memory>
#include <string>

#include "SdkServerFixture.h"
#include "engine/core/WallClock.h"

using namespace tavik;

namespace {

// The parse result is dereferenced without a check, so the text must be a well-formed ISO time.
int64_t At(const char* iso) { return *engine::ParseIsoTime(iso); }

// The SDK's device-local state over the desktop bridge, at a fixed clock in +08:00.
class LocalState : public SdkServerTest {
  protected:
    void SetUp() override {
        SdkServerTest::SetUp();
        // 02:00 UTC is 10:00 at +08:00, so one hour earlier is still the same local day and 24
        // hours earlier is the day before. InitLocalTable relies on both.
        clock = std::make_shared<engine::FixedClock>(At("2026-12-29T02:00:00Z"), 8 * 3600);
        // The clock is set before the client starts, so times taken during the start already come
        // from it.
        engine::WallClock::Set(clock);
        StartClient();
    }
    BridgeBase& Store() { return *GF::bridge; }
    // Reads the preference text beneath the bridge, which shows the stored form: a string saved as
    // 3 appears here with its JSON quotes.
    std::string Raw(const std::string& key) { return engine::Preferences::Get().GetString(key); }
    std::shared_ptr<engine::FixedClock> clock;
};

}  // namespace

// The fields are level, revive count, start time, progress and mode, in that order.
TEST_F(LocalState, LevelRecordIsWrittenAsUnderscoredFields) {
    const int64_t t = TimeUtil::GetTime();
    LocalData::ResetLevelData(12, "主玩法");
    EXPECT_EQ(Store().GetStorageSync<std::string>("tavik_local_level_data"),
              "12_0_" + std::to_string(t) + "_0_主玩法");
    LocalData::SetLevelReviveCount(1);
    EXPECT_EQ(Store().GetStorageSync<std::string>("tavik_local_level_data"),
              "12_1_" + std::to_string(t) + "_0_主玩法");
    // The 10 is held in memory although the record still shows 0. The next call with 4 is
    // therefore a drop of 6, which passes the threshold and writes the record.
    LocalData::SetLevelProgress(10);  // rising progress is not written
    EXPECT_EQ(Store().GetStorageSync<std::string>("tavik_local_level_data"),
              "12_1_" + std::to_string(t) + "_0_主玩法");
    LocalData::SetLevelProgress(4);  // a drop of 5 or more is
    EXPECT_EQ(Store().GetStorageSync<std::string>("tavik_local_level_data"),
              "12_1_" + std::to_string(t) + "_4_主玩法");
}

TEST_F(LocalState, InitLocalTable) {
    const int64_t now = TimeUtil::GetTime();
    struct Case {
        const char* name;
        std::string today;  // stored today record
        std::string level;  // stored level record
        int64_t leave;
        int32_t level_current;
        int64_t start;
        std::string mode;
        bool keepsToday;
    };
    const std::string sameDay = R"({"time":)" + std::to_string(now - 3600000) + R"(,"level_pass":4})";
    const std::string yesterday = R"({"time":)" + std::to_string(now - 86400000) + R"(,"level_pass":4})";
    // With a leave time 60000 ms ago, a stored start of 1000 becomes 61000, so time away does not
    // count as play. A record needs its five fields; with three it is ignored. The mode is the
    // fifth field alone, so "mode_x" reads as "mode". A level or start that is no number reads 0,
    // and a start of 0 then becomes now.
    const Case cases[] = {
        {"first run", "", "", 0, 0, now, "", false},
        {"new day restores the level and moves its start past the time away", yesterday, "7_1_1000_3_mode_x",
         now - 60000, 7, 1000 + 60000, "mode", false},
        // Also on a later start of the same day (restored on every start).
        {"same day", sameDay, "7_1_1000_3_主玩法", now - 60000, 7, 1000 + 60000, "主玩法", true},
        {"no leave time", sameDay, "7_1_1000_3_m", 0, 7, 1000, "m", true},
        {"start time 0 becomes now", sameDay, "7_1_0_3_m", now - 5, 7, now, "m", true},
        {"short record ignored", sameDay, "7_1_1000", 0, 0, now, "", true},
        {"damaged numbers read 0", "{oops", "x_1_y_3_m", 0, 0, now, "m", false},
    };
    for (const auto& c : cases) {
        // Both the memory and the three stored keys are cleared, or a row would inherit state from
        // the one before.
        LocalData::Reset();
        auto& prefs = engine::Preferences::Get();
        for (const char* k : {"tavik_local_today", "tavik_local_level_data", "tavik_local_leave_time"})
            prefs.DeleteKey(k);
        // Empty text and a zero leave time are not stored, so those rows test a missing key rather
        // than an empty value.
        if (!c.today.empty()) Store().SetStorageSync("tavik_local_today", c.today);
        if (!c.level.empty()) Store().SetStorageSync("tavik_local_level_data", c.level);
        if (c.leave) Store().SetStorageSync("tavik_local_leave_time", c.leave);
        LocalData::InitLocal();
        EXPECT_EQ(LocalData::LevelCurrent, c.level_current) << c.name;
        EXPECT_EQ(LocalData::LevelStartTime, c.start) << c.name;
        EXPECT_EQ(LocalData::LevelMode, c.mode) << c.name;
        // The stored count of 4 survives on the same day; a new day or an unreadable record starts
        // again from 0.
        EXPECT_EQ(LocalData::GetTodayNum("level_pass"), c.keepsToday ? 4 : 0) << c.name;
        ASSERT_TRUE(LocalData::today()) << c.name;
    }
}

TEST_F(LocalState, TodayAndEventCounters) {
    LocalData::AddTodayNum("level_pass", 1);  // no today record yet: nothing
    EXPECT_EQ(LocalData::GetTodayNum("level_pass"), 0);
    LocalData::InitLocal();
    LocalData::AddTodayNum("level_pass", 1);
    LocalData::AddTodayNum("level_pass", 2);
    EXPECT_EQ(LocalData::GetTodayNum("level_pass"), 3);
    EXPECT_NE(Raw("tavik_local_today").find("level_pass"), std::string::npos);
    LocalData::SetEventNum("ins_unlock", 1);
    EXPECT_EQ(LocalData::GetEventNum("ins_unlock"), 1);
    EXPECT_EQ(LocalData::AddEventNum("level_start"), 1);
    EXPECT_EQ(LocalData::AddEventNum("level_start"), 2);
    EXPECT_EQ(Raw("tavik_local_event_level_start"), "2");
}

TEST_F(LocalState, DmpKeepsTheFirstNonZeroTypeAndSurvivesDamage) {
    // Type 0 means no source and writes nothing, which leaves room for a later real type. After 3
    // is stored, 5 changes neither the memory nor the preference.
    ServerData::SetDmp(0);
    EXPECT_FALSE(engine::Preferences::Get().HasKey("tavik_dmp_type"));
    EXPECT_EQ(ServerData::Dmp(), 0);
    ServerData::SetDmp(3);
    EXPECT_EQ(Raw("tavik_dmp_type"), "\"3\"");
    ServerData::SetDmp(5);
    EXPECT_EQ(ServerData::Dmp(), 3);
    EXPECT_EQ(Raw("tavik_dmp_type"), "\"3\"");
    // Dropping the copy in memory forces the next Dmp call to parse the stored text, which here is
    // no number.
    ServerData::Reset();
    Store().SetStorageSync("tavik_dmp_type", std::string("three"));
    EXPECT_EQ(ServerData::Dmp(), 0);  // warned, not thrown
}

TEST_F(LocalState, DistinctIdIsMadeOnceAndKept) {
    SdkConfig::Gid = "wx_goose";
    const std::string id = AppData::DistinctId();
    EXPECT_EQ(id.rfind("wx_goose_", 0), 0u);
    // The id is the gid, an underscore and 36 generated characters. Comparing it again after Reset
    // shows that it was read back and not generated anew.
    EXPECT_EQ(id.size(), std::string("wx_goose_").size() + 36);
    AppData::Reset();  // a restart
    EXPECT_EQ(AppData::DistinctId(), id);
    AppData::SetAccountId("acc");
    AppData::Reset();
    EXPECT_EQ(AppData::AccountId(), "acc");
}
