/*
 * Checks which prize theme a challenge day gets. On a new day the model prefers a special theme
 * whose date matches, otherwise it moves along the configured rotation and skips themes whose
 * prizes are all held. The period record keeps the place in the rotation, the rotation last used
 * and the prizes got, and the day record keeps the chosen theme. Tests write the prizes got with
 * Got, restart on a later day and read the new plan.
 */
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "engine/core/WallClock.h"

using engine::Json;

namespace {

// 2027-03-09T20:00:00Z and 2027-03-10T10:00:00Z; the special theme 20 runs from 2027-03-10 to 2027-03-12.
constexpr int64_t kMar9Evening = 1804622400;
constexpr int64_t kMar10Morning = 1804672800;

class ThemeTest : public ChallengeTest {
protected:
    // Changing the record in memory is not enough, as a restart reads the stored one, so the whole
    // period is saved as well.
    void Got(std::map<int32_t, std::vector<int32_t>> records) {
        period().getAwardRecords = std::move(records);
        um().SetUserData("challengeData", *um().challengeData());
    }
};

// Day 0 takes 10, the first place. With 11 used up, the walk goes 12, wraps to 10 and repeats.
TEST_F(ThemeTest, DaysAdvanceAlongTheAvailableThemesAndWrap) {
    Player(11);
    Start();
    EXPECT_EQ(day().themeID, 10);
    Got({{11, {5}}});  // theme 11 has no prize left
    std::vector<int32_t> themes;
    for (int d = 1; d <= 4; ++d) {
        RestartOnDay(d);
        themes.push_back(day().themeID);
    }
    EXPECT_EQ(themes, (std::vector<int32_t>{12, 10, 12, 10}));
}

// In {10, 13, 12} the second place differs, so the theme becomes 13 at index 1. The longer list
// also ends at index 1, while the list of one theme has just index 0 to offer.
TEST_F(ThemeTest, AChangedRotationRestartsAtTheFirstChangedPlaceTheSameDay) {
    struct Case {
        const char* name;
        std::vector<int32_t> rotation;
        int32_t theme;
        int32_t idx;
    } cases[] = {
        {"one place changed", {10, 13, 12}, 13, 1},
        {"longer, nothing changed in place", {10, 11, 12, 13}, 11, 1},
        {"shorter", {10}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the rotation set by the previous row, so that this player starts on theme 10
        // again.
        SetPublic({});
        Player(11);
        Restart();
        ASSERT_EQ(day().themeID, 10);
        const int32_t group = day().levelGroup;
        SetPublic({{"topicType", c.rotation}});
        Restart();  // same UTC day
        EXPECT_EQ(day().themeID, c.theme);
        EXPECT_EQ(period().themeAwardIdx, c.idx);
        EXPECT_EQ(period().initThemeList, c.rotation);
        EXPECT_EQ(day().levelGroup, group);  // only the theme is planned again
        game::DataManager::ResetInstance();
        game::UserModel::ResetInstance();
        Start();
        EXPECT_EQ(day().themeID, c.theme);  // saved
    }
}

// The configured date is read as local midnight and compared by UTC day. At +08:00, midnight on 10
// March is 16:00Z on the 9th, so a login at 20:00Z on the 9th matches and one at 10:00Z on the
// 10th does not. At -05:00 it is 05:00Z on the 10th, which matches the later login.
TEST_F(ThemeTest, ASpecialDayFollowsTheLocalDateOfItsConfiguredText) {
    struct Case {
        const char* name;
        int64_t login;
        int zone;
        bool special;
    } cases[] = {
        {"UTC on the day", kMar10Morning, 0, true},
        {"UTC the evening before", kMar9Evening, 0, false},
        {"+08:00: local midnight falls on the UTC day before", kMar9Evening, kPlus8, true},
        {"+08:00 on the UTC day itself", kMar10Morning, kPlus8, false},
        {"-05:00 on the day", kMar10Morning, kMinus5, true},
        {"-05:00 the evening before", kMar9Evening, kMinus5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(c.login, c.zone);
        Stored({{"user_isNew", false}, {"user_level", 11}, {"user_loginTime", c.login - kDay}});
        Restart();
        EXPECT_EQ(day().themeID, c.special ? 20 : 10);
        // The special day leaves the rotation's place untouched.
        EXPECT_EQ(period().themeAwardIdx, c.special ? -1 : 0);
    }
}

TEST_F(ThemeTest, ASpecialDayWithoutPrizesLeftGivesWayToTheRotation) {
    At(kMar10Morning);
    Stored({{"user_isNew", false}, {"user_level", 11}, {"user_loginTime", kMar10Morning - kDay}});
    Restart();
    ASSERT_EQ(day().themeID, 20);
    Got({{20, {8}}});
    // The selection is called directly, so the same special date is judged again without planning
    // another day.
    day().themeID = cm().SelectChallengeThemeID(*game::ConfigManager::Ins().publicData(), kMar10Morning);
    EXPECT_EQ(day().themeID, 10);
}

// An unreadable start date leaves the window open at the front (31), but an unreadable or absent
// end date shuts the theme out (32, 33). Without dates, isLoop decides: 35 is available on all
// three logins, 34 on none. Id 99 has no row and is skipped. The window closes at midnight on the
// last date, so 30 and 31 are gone at 10:00Z on 12 March.
TEST_F(ThemeTest, TheSpecialWindowAdmitsThemesByTheirDates) {
    LoadTables({{"challengeAward", R"({"challengeAward": {
        "30": {"awardId": 30, "param": [1], "speDays": ["2027-03-10", "2027-03-12"], "isLoop": 0},
        "31": {"awardId": 31, "param": [1], "speDays": ["not a date", "2027-03-12"], "isLoop": 0},
        "32": {"awardId": 32, "param": [1], "speDays": ["2027-03-10", "not a date"], "isLoop": 1},
        "33": {"awardId": 33, "param": [1], "speDays": ["2027-03-10"], "isLoop": 1},
        "34": {"awardId": 34, "param": [1], "speDays": [], "isLoop": 0},
        "35": {"awardId": 35, "param": [1], "speDays": [], "isLoop": 1}
    }})"}});
    const auto& rows = game::ConfigManager::Ins().getConfig<game::ConfigChallengeAward>()->data();
    const std::vector<int32_t> list{30, 31, 32, 33, 34, 35, 99};
    struct Case {
        const char* name;
        int64_t login;
        std::vector<int32_t> available;
    } cases[] = {
        {"before the window", kMar9Evening, {31, 35}},
        {"first day", kMar10Morning, {30, 31, 35}},
        {"after the last midnight", kMar10Morning + 2 * kDay, {35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cm().FilterAvailableAwards(list, rows, c.login), c.available);
    }
}

// All of the rotation is used up, so the record of theme 12 is erased and the selection runs once
// more, now finding 12. Themes 10 and 11 keep their records. A rotation of just those two gains
// nothing from the clearing, and the day ends with theme 0 instead of trying again.
TEST_F(ThemeTest, NoAvailableThemeClearsTheCoinThemesAndTriesOnce) {
    Player(11);
    Start();
    Got({{10, {1, 4}}, {11, {5}}, {12, {6, 7}}});
    RestartOnDay(1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SelectDailyChallengeAward: 没有可用的奖励主题"));
    EXPECT_EQ(day().themeID, 12);
    EXPECT_EQ(period().getAwardRecords.count(12), 0u);
    EXPECT_EQ(period().themeAwardIdx, 0);

    // Still none: the day has no theme.
    SetPublic({{"topicType", {10, 11}}});
    Got({{10, {1, 4}}, {11, {5}}});
    RestartOnDay(2);
    EXPECT_EQ(day().themeID, 0);
}

// Here the themes outside the rotation, 13 and 20, are used up as well. Theme 12 keeps its entry
// with an empty list, unlike the case above, where the entry itself is gone.
TEST_F(ThemeTest, WhenEveryThemeIsGotTheCoinThemesStartAgain) {
    Player(11);
    Start();
    Got({{10, {1, 4}}, {11, {5}}, {12, {7, 6}}, {13, {9}}, {20, {8}}});
    log->Clear();
    RestartOnDay(1);
    EXPECT_TRUE(log->Contains("所有奖励已获得，挑战币奖励进行重置"));
    ASSERT_EQ(period().getAwardRecords.count(12), 1u);
    EXPECT_TRUE(period().getAwardRecords.at(12).empty());
    EXPECT_EQ(day().themeID, 12);
}

// A pID of 0 asks about every prize of the theme, another value about that one prize. The row
// lists prize 4 twice, yet holding 4 and 1 is enough, so neither the number of entries nor their
// order counts.
TEST_F(ThemeTest, AThemeCountsAsGotByItsPrizes) {
    Player(11);
    Start();
    game::ConfigChallengeAward row;
    row.awardId = 40;
    row.param = {1, 4, 4};
    struct Case {
        const char* name;
        std::map<int32_t, std::vector<int32_t>> records;
        int32_t pID;
        bool got;
    } cases[] = {
        {"no entry", {}, 0, false},
        {"no entry, one prize", {}, 1, false},
        {"one prize held", {{40, {4}}}, 4, true},
        {"one prize not held", {{40, {4}}}, 1, false},
        {"every prize held", {{40, {4, 1}}}, 0, true},
        {"some held", {{40, {4}}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        period().getAwardRecords = c.records;
        EXPECT_EQ(cm().ChallengeAwardIsGet(row, c.pID), c.got);
    }
    // A theme without prizes has nothing left to win, so with an empty entry on record it counts
    // as got.
    game::ConfigChallengeAward empty;
    empty.awardId = 41;
    period().getAwardRecords = {{41, {}}};
    EXPECT_TRUE(cm().ChallengeAwardIsGet(empty, 0));
}

}  // namespace
