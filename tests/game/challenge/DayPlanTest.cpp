/*
 * Checks what a start-up plans for the daily challenge: the kind of play, the level group, the
 * theme and the tries. A test writes a player entry to the preferences, starts, then moves the
 * fixed clock and restarts, and reads the period and day records that the load produced. The
 * period record carries the kind index, the start time and the group history from day to day,
 * while the day record is replaced when a new day is planned. A restart drops what is in memory,
 * so a test that edits a record has to save it with SetUserData first.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"

using engine::Json;

namespace {

using DayPlanTest = ChallengeTest;

// The level limit is exclusive: with openchallengeLV at 10, level 10 stays closed and 11 opens.
// The switch outranks the level, so level 40 stays closed with it off.
TEST_F(DayPlanTest, OpensOnlyAboveTheConfiguredLevelWithTheSwitchOn) {
    struct Case {
        int level;
        int challengeSwitch;
        bool open;
    } cases[] = {{10, 1, false}, {11, 1, true}, {40, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " switch " << c.challengeSwitch);
        SetPublic({{"challengeSwitch", c.challengeSwitch}});
        // Player overwrites the whole preferences entry, so records planned by the previous case
        // are gone. Restart is needed instead of Start because the store and the player record of
        // that case are still in memory.
        Player(c.level);
        Restart();
        EXPECT_EQ(um().challengeData() != nullptr, c.open);
        EXPECT_EQ(um().challengeDayData() != nullptr, c.open);
        // StoredRecord gives null for an absent key, so for a closed challenge this also shows
        // that no record was written.
        EXPECT_EQ(StoredRecord("user_challengeData").is_object(), c.open);
    }
}

// Planning happens inside the load itself. The period starts at the login time, not at midnight,
// and the group is entered in groupRecords, keyed by kind, as soon as it is handed out rather than
// when it is won.
TEST_F(DayPlanTest, FirstUnlockPlansKindOneGroupOneAndTheFirstTheme) {
    Player(11);
    Start();
    ASSERT_NE(um().challengeData(), nullptr);
    EXPECT_EQ(period().startTime, kNow);
    EXPECT_EQ(period().typeIdx, 0);
    EXPECT_EQ(period().successNum, 0);
    EXPECT_EQ(period().groupRecords, (std::map<int32_t, std::vector<int32_t>>{{1, {1}}}));
    EXPECT_EQ(period().initThemeList, (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(period().themeAwardIdx, 0);
    EXPECT_EQ(day().cType, 1);
    EXPECT_EQ(day().levelGroup, 1);
    EXPECT_EQ(day().themeID, 10);
    EXPECT_EQ(day().freeNum, 3);
    EXPECT_EQ(day().shareNum, 1);
    EXPECT_EQ(day().challengeNum, 0);
    EXPECT_TRUE(log->Contains("========== 当日挑战玩法类型 ： 1"));
    EXPECT_TRUE(log->Contains("========== 当日挑战奖励主题ID： 10"));

    // These have to be copies, since period() and day() return references into the player record
    // that is dropped two lines below.
    const game::DailyChallengeVo planned = period();
    const game::DailyChallengeDayVo plannedDay = day();
    game::UserModel::ResetInstance();
    game::DataManager::ResetInstance();
    Start();  // same UTC day: nothing is planned again
    EXPECT_EQ(period(), planned);
    EXPECT_EQ(day(), plannedDay);
}

TEST_F(DayPlanTest, ChallengeUnlockOpensTheRecordsOnceAndSavesThem) {
    Player(10);
    Start();
    ASSERT_EQ(um().challengeData(), nullptr);
    um().ChallengeUnlock();  // still too low
    EXPECT_EQ(um().challengeData(), nullptr);

    um().setLevel(11);
    // Two records are created by the unlock, yet the preferences are written once.
    const int before = prefs->saveCount();
    um().ChallengeUnlock();
    ASSERT_NE(um().challengeData(), nullptr);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    // The 1 is a marker held only in memory: planning again would set it to 3. The restart further
    // down reads 3 because this edit was never saved.
    day().freeNum = 1;
    um().ChallengeUnlock();  // already open: nothing planned again
    EXPECT_EQ(day().freeNum, 1);

    Restart();
    ASSERT_NE(um().challengeDayData(), nullptr);
    EXPECT_EQ(day().levelGroup, 1);
    EXPECT_EQ(day().freeNum, 3);
}

// A period lasts three days from its start. Day 3 ends the first one and moves typeIdx from 0 to
// 1; day 6 moves it past the end of the two kinds and back to 0. Day 10 is four days after that
// start and moves it once more, to 1. Group history is kept per kind, so the hard kind on day 6
// still knows that groups 1, 2 and 3 were used.
TEST_F(DayPlanTest, DaysHandOutGroupsAndPeriodsAlternateTheKind) {
    Player(11);
    Start();
    struct Step {
        int day;
        int cType;
        int group;
        int typeIdx;
        int64_t periodStartDay;
    } steps[] = {
        {1, 1, 2, 0, 0}, {2, 1, 3, 0, 0},   // new days of the period
        {3, 2, 1, 1, 3},                     // a new period of the fruit kind, begun at that login
        {4, 2, 2, 1, 3},                     // fruit groups 1, 2
        {6, 1, 1, 0, 6},                     // back to the hard kind: every hard group handed out, none won
        {10, 2, 1, 1, 10},                   // a later start-up still moves the kind by one only
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "day " << s.day);
        RestartOnDay(s.day);
        EXPECT_EQ(day().cType, s.cType);
        EXPECT_EQ(day().levelGroup, s.group);
        EXPECT_EQ(period().typeIdx, s.typeIdx);
        EXPECT_EQ(period().startTime, kNow + s.periodStartDay * kDay);
        EXPECT_EQ(day().freeNum, 3);
        // The logged day counts from the period start as it stood before this start-up: day 4 logs
        // 1, day 6 logs 3 because the old period began on day 3, and day 10 logs 4.
        EXPECT_TRUE(log->Contains(" ========== 当前挑战模式第" + std::to_string(s.day - (s.day > 6 ? 6 : s.day > 3 ? 3 : 0)) + "天"));
    }
    // Group 1 came round again on day 6 without being entered a second time.
    EXPECT_EQ(period().groupRecords.at(1), (std::vector<int32_t>{1, 2, 3}));
}

// With the three groups handed out and wins in 1 and 3, group 2 is the first without a win. A
// group won twice appears twice in passGroupRecords, and that must not hide the gap.
TEST_F(DayPlanTest, OnceEveryGroupWasHandedOutTheFirstNeverWonComesNext) {
    Player(11);
    Start();
    period().groupRecords[1] = {1, 2, 3};
    period().passGroupRecords[1] = {1, 3, 3};
    um().SetUserData("challengeData", *um().challengeData());
    RestartOnDay(1);
    EXPECT_EQ(day().levelGroup, 2);
    EXPECT_EQ(period().groupRecords.at(1), (std::vector<int32_t>{1, 2, 3}));

}

// The choice follows the order of the given list, so {3, 1, 2} with 3 won gives 1. An empty list
// falls back to group 1. When all are won the answer is a draw, so the case accepts any of the
// three, and the single group in the last case leaves one possible answer.
TEST_F(DayPlanTest, GroupChoiceAnswers) {
    struct Case {
        const char* name;
        std::vector<int32_t> groups;
        std::vector<int32_t> passed;
        int loopType;
        std::vector<int32_t> allowed;
    } cases[] = {
        {"no groups", {}, {}, 1, {1}},
        {"first never won", {3, 1, 2}, {3}, 1, {1}},
        {"all won", {3, 1, 2}, {1, 2, 3}, 1, {1, 2, 3}},
        {"drawn without loop", {5}, {}, 0, {5}},
    };
    Player(11);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wins are not passed as an argument; the method takes them from the live period
        // record, so setting them in memory is enough here.
        period().passGroupRecords[1] = c.passed;
        const int32_t g = cm().SelectNextGroupWhenAllUsed(c.groups, 1, c.loopType);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), g), c.allowed.end()) << g;
    }
    EXPECT_EQ(cm().GetAllLevelGroups(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(cm().GetAllLevelGroups(2), (std::vector<int32_t>{1, 2}));  // group 0 is the guide level
    // No table belongs to kind 3, and the answer is an empty list.
    EXPECT_TRUE(cm().GetAllLevelGroups(3).empty());
}

// The streak is lost when freeNum is below the configured 3 and successIdx is still 0. Either one
// alone keeps it: 2 left with a win stays at 4, and so does 3 left without one.
TEST_F(DayPlanTest, AStartUpAfterASpentFreeTryWithoutAWinBreaksTheStreak) {
    struct Case {
        const char* name;
        int freeNum;
        int successIdx;
        int streakAfter;
    } cases[] = {
        {"a free try spent, no win", 2, 0, 0},
        {"a free try spent and won", 2, 1, 4},
        {"no try spent", 3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(11);
        Restart();
        period().successNum = 4;
        day().freeNum = c.freeNum;
        day().successIdx = c.successIdx;
        // Both records are saved, as the check at load compares the day's tries and win but
        // changes the streak in the period.
        um().SetUserData("challengeData", *um().challengeData());
        um().SetUserData("challengeDayData", *um().challengeDayData());
        Restart();  // same UTC day: the day is kept
        EXPECT_EQ(period().successNum, c.streakAfter);
        EXPECT_EQ(day().freeNum, c.freeNum);
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
        Start();
        EXPECT_EQ(period().successNum, c.streakAfter);  // the reset was saved
    }
}

// An index beyond the list comes back as 0, not as the remainder, which for 5 and two kinds would
// be 1. Day 1 is still inside the first period, so the correction does not wait for a new one, and
// the normal alternation goes on from 0.
TEST_F(DayPlanTest, AShortenedKindListWrapsTheStoredIndex) {
    Player(11);
    Start();
    period().typeIdx = 5;  // left by a longer list
    um().SetUserData("challengeData", *um().challengeData());
    RestartOnDay(1);
    EXPECT_EQ(period().typeIdx, 0);
    EXPECT_EQ(day().cType, 1);
    RestartOnDay(3);
    EXPECT_EQ(period().typeIdx, 1);
    RestartOnDay(6);
    EXPECT_EQ(period().typeIdx, 0);
}

// Covers both moments at which the list can be empty: before anything was planned, where no record
// may appear, and after a day exists, where that day must survive.
TEST_F(DayPlanTest, AnEmptyKindListPlansNothingAndKeepsTheStoredDay) {
    SetPublic({{"challengeType", Json::array()}});
    Player(11);
    Start();
    EXPECT_EQ(um().challengeData(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "CheckDailyChallengeData: challengeType 为空，无法安排每日挑战"));

    SetPublic({});
    Restart();
    ASSERT_NE(um().challengeDayData(), nullptr);
    const game::DailyChallengeDayVo kept = day();
    SetPublic({{"challengeType", Json::array()}});
    // With a filled list day 1 would hand out group 2, so an unchanged day shows that planning was
    // skipped.
    RestartOnDay(1);
    EXPECT_EQ(day(), kept);
}

// The period record stays in the store and the clock does not move, so the missing day record
// alone has to trigger the planning.
TEST_F(DayPlanTest, ALostDayRecordIsPlannedAgain) {
    Player(11);
    Start();
    store().DeleteKey("user_challengeDayData");
    Restart();
    ASSERT_NE(um().challengeDayData(), nullptr);
    EXPECT_EQ(day().cType, 1);
    EXPECT_EQ(day().freeNum, 3);
    EXPECT_TRUE(StoredRecord("user_challengeDayData").is_object());
}

// Moving the period start back a day makes the present its second day, which is why group 2 is
// handed out. The stored period still has to match the one read before the call.
TEST_F(DayPlanTest, DayBackForDebuggingReplansWithoutSaving) {
    Player(11);
    Start();
    const Json stored = StoredRecord("user_challengeData");
    um().GmChallengeDay();
    EXPECT_EQ(period().startTime, kNow - kDay);
    EXPECT_EQ(day().levelGroup, 2);  // a new day was planned
    EXPECT_EQ(StoredRecord("user_challengeData"), stored);
}

}  // namespace
