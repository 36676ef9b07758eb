/*
 * Checks what a level win changes and what start-up makes up for. A win pays coins, the award of
 * the level and the background it unlocks, then raises the level; awardLevel remembers how far
 * awards are settled, so that neither another win nor a restart pays one twice. At start-up a
 * returning player gets the awards between awardLevel and the current level. The last test covers
 * when a substitute layout is chosen and that a win ends it.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "engine/core/Time.h"

using engine::Json;

namespace {

class LevelWinTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        game::PlayerHooks::openDialog = [this](const std::string& name, const std::any& param) {
            // The cast throws if the dialog parameter is not exactly an int32_t, so the award id
            // has to be passed with that type.
            opened.emplace_back(name, std::any_cast<int32_t>(param));
        };
    }
    void StartWith(Json entry, int64_t lastLogin = kNow) {
        entry["user_isNew"] = false;
        entry["user_loginTime"] = lastLogin;
        entry["user_dayTaskData"] = R"({"date":"2026-12-26"})";
        Stored(entry);
        Restart();
    }
    std::vector<std::pair<std::string, int32_t>> opened;
};

TEST_F(LevelWinTest, AWinPaysCoinsBackgroundAndTheLevelAwardOnceInOneWrite) {
    // Level 5 is chosen because it has both an award (row 9, 100 coins) and a background (bgId 2
    // unlocks at 5).
    StartWith({{"user_level", 5}, {"user_awardLevel", 4}, {"user_coin", 10}});
    auto& gold = Listen(game::EventCode::UpdateGold);
    const int before = prefs->saveCount();
    um().levelWin(20);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    EXPECT_EQ(um().coin(), 130);  // 10 + 20 + the award's 100
    EXPECT_EQ(um().level(), 6);
    EXPECT_EQ(um().awardLevel(), 5);
    EXPECT_EQ(um().levelBgID(), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "解锁背景：2"));
    EXPECT_GE(gold.count(), 1);

    // The award's dialog opens one second later, on unscaled time.
    engine::Time::setTimeScale(0.f);
    // Two frames of 0.5 s and 0.6 s end on either side of the one-second delay. With the time
    // scale at 0, a scaled timer would not fire at all.
    Frame(0.5f);
    EXPECT_TRUE(opened.empty());
    Frame(0.6f);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int32_t>>{{"SlotAwardDialog", 9}}));
    // The time scale is global state and would otherwise stay 0 for the code that follows.
    engine::Time::setTimeScale(1.f);

    Restart();
    EXPECT_EQ(um().coin(), 130);
    EXPECT_EQ(um().level(), 6);
    EXPECT_EQ(um().awardLevel(), 5);
    EXPECT_EQ(um().levelBgID(), 2);
    // The total is the seeded 10 plus the award's 100; the 20 coins passed to levelWin are not
    // part of it.
    EXPECT_EQ(um().careerData().coinCount, 110);  // seeded with 10 at start-up
}

TEST_F(LevelWinTest, LevelAwardsFollowTheAwardLevel) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t awardLevel;
        int32_t coin;      // after a win with 0 coins
        int32_t itemId;
        int32_t itemCount;
        bool dialog;
    };
    // The level table ends at 6 and levelLoop is [3, 6], so later levels walk through rows 3 to 6
    // again: 7 uses row 3, 8 uses row 4 and 10 uses row 6. There loopLvAward counts instead of
    // lvAward, which is why level 7 gives one of item 3 (award 11) and level 8 nothing.
    const std::vector<Case> cases = {
        {"level 1 never pays", 1, 1, 0, 0, 0, false},
        {"already settled", 5, 5, 0, 0, 0, false},
        {"prop award", 3, 2, 0, 2, 2, true},
        {"a level without an award", 2, 1, 0, 0, 0, false},
        {"past the last row: the loop row's loop award", 7, 6, 0, 3, 1, true},
        {"past the last row, loop row without a loop award", 8, 7, 0, 0, 0, false},
        {"past the last row, wrapping to the last loop row", 10, 9, 0, 4, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        StartWith({{"user_level", c.level}, {"user_awardLevel", c.awardLevel}});
        um().levelWin(0);
        // Two frames of 0.6 s pass the one-second delay, so a dialog that is due has opened by
        // now.
        Frames(2, 0.6f);
        EXPECT_EQ(um().coin(), c.coin);
        if (c.itemId) {
            EXPECT_EQ(um().getItem(c.itemId), c.itemCount);
        }
        EXPECT_EQ(opened.empty(), !c.dialog);
        EXPECT_EQ(um().level(), c.level + 1);
        EXPECT_EQ(um().awardLevel(), std::max(c.level, c.awardLevel));
    }
}

TEST_F(LevelWinTest, StartUpGrantsTheAwardsStillOwedAfterTheSettledLevel) {
    // Levels 4 and 5 are owed: 50 + 100 coins. Level 3 (a prop) was paid when it was won.
    StartWith({{"user_level", 6}, {"user_awardLevel", 3}, {"user_coin", 5}, {"user_careerData", R"({"coinCount":5})"}});
    EXPECT_EQ(um().coin(), 155);
    EXPECT_EQ(um().getItem(2), 0);
    EXPECT_EQ(um().awardLevel(), 5);
    EXPECT_EQ(um().careerData().coinCount, 155);
    // A second start has to find awardLevel at 5 and pay nothing more.
    Restart();
    EXPECT_EQ(um().coin(), 155);
    EXPECT_EQ(um().awardLevel(), 5);
}

TEST_F(LevelWinTest, StartUpCatchUpIsPartOfTheStartUpWrite) {
    Stored({{"user_isNew", false}, {"user_loginTime", kNow}, {"user_level", 6}, {"user_awardLevel", 3},
            {"user_dayTaskData", R"({"date":"2026-12-26"})"}});
    // The count is taken after the record is stored, so that it covers start-up alone.
    const int before = prefs->saveCount();
    Start();
    EXPECT_EQ(prefs->saveCount() - before, 1);
}

TEST_F(LevelWinTest, NoCatchUpForAFirstStartOrASettledPlayer) {
    // With level 4 and awardLevel 3 the last finished level is already settled, so nothing is
    // owed.
    StartWith({{"user_level", 4}, {"user_awardLevel", 3}});
    EXPECT_EQ(um().coin(), 0);
    Stored({{"user_level", 6}, {"user_awardLevel", 1}});  // still a new player: no catch-up
    Restart();
    EXPECT_EQ(um().coin(), 0);
    EXPECT_EQ(um().awardLevel(), 1);
}

TEST_F(LevelWinTest, SubstituteLayoutChoice) {
    struct Case {
        const char* name;
        int dynamicsType;
        int32_t deadType;
        int64_t lastLogin;
        bool dynamic;
    };
    // Type 0 needs both a new day and a deadType other than 0; type 1 looks at deadType alone,
    // whatever the day.
    const std::vector<Case> cases = {
        {"type 0, same day", 0, 2, kNow, false},
        {"type 0, new day", 0, 2, kNow - kDay, true},
        {"type 0, new day, nothing failed", 0, 0, kNow - kDay, false},
        {"type 1 follows the fail state", 1, 3, kNow, true},
        {"type 1, nothing failed", 1, 0, kNow - kDay, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::ConfigManager::ResetInstance();
        auto tables = PlayerTables();
        // This replaces the "public" table, which has to stay the last entry of PlayerTables.
        tables.back().second = Json({{"public", {{"dynamicsType", c.dynamicsType}}}}).dump();
        LoadTables(tables);
        game::UserModel::ResetInstance();
        StartWith({{"user_deadType", c.deadType}}, c.lastLogin);
        EXPECT_EQ(um().IsDynamicLevel, c.dynamic);
        if (c.dynamic) {
            um().levelWin(0);
            EXPECT_FALSE(um().IsDynamicLevel);
        }
    }
}

}  // namespace
