/*
 * Exercises what happens to the planned day while it is played: tries spent, groups won, streaks
 * broken, shop purchases and level entries. Each test starts from a level 11 player whose day is
 * already planned, acts through the player record and then usually restarts to see that the result
 * was saved. Wins touch both records: the day keeps the prize and the winning try, while the
 * period keeps the streak, the prizes already got and the groups passed. A restart on the same day
 * keeps the day's counts, and one on a later day begins new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ChallengeFixture.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/level/data/GameDataMng.h"

using engine::Json;

namespace {

class DayRecordTest : public ChallengeTest {
protected:
    // The base set-up has to run first, because Player writes into the preferences it creates and
    // Start plans from the tables it loads.
    void SetUp() override {
        ChallengeTest::SetUp();
        Player(11);
        Start();
    }
    // Looks the event up without inserting it, so an event that was never heard reads as 0.
    int Sends(const std::string& event) {
        auto it = sends.find(event);
        return it == sends.end() ? 0 : it->second;
    }
    // Has to be called before the action under test, as only later sends are counted. The event
    // name is captured by value because the parameter is gone by the time the handler runs.
    void Listen(const std::string& event) {
        game::EventMng::addEventListener(
            event, game::EventListenerDelegate(this, event, [this, event](const game::EventStruct&) { ++sends[event]; }));
    }
    std::map<std::string, int> sends;
};

// A normal entry takes a free try while one is left and an extra one after that. A shared entry
// takes only from shareNum, even with free tries left, as the third step shows. challengeNum goes
// up with each entry of either sort, so it reaches 6 from 3 free, 2 extra and 1 shared.
TEST_F(DayRecordTest, TriesAreSpentFreeThenExtraAndSharesApart) {
    um().receiveReward({7});  // two extra tries
    EXPECT_EQ(day().extraNum, 2);
    struct Step {
        bool isShare;
        int freeNum, extraNum, shareNum, challengeNum;
    } steps[] = {
        {false, 2, 2, 1, 1}, {false, 1, 2, 1, 2}, {true, 1, 2, 0, 3},
        {false, 0, 2, 0, 4}, {false, 0, 1, 0, 5}, {false, 0, 0, 0, 6},
    };
    for (const Step& s : steps) {
        um().UpdateDayChallengeNum(s.isShare);
        EXPECT_EQ(day().freeNum, s.freeNum);
        EXPECT_EQ(day().extraNum, s.extraNum);
        EXPECT_EQ(day().shareNum, s.shareNum);
        EXPECT_EQ(day().challengeNum, s.challengeNum);
    }
    Restart();
    EXPECT_EQ(day().challengeNum, 6);
    EXPECT_EQ(day().extraNum, 0);
    EXPECT_EQ(day().freeNum, 0);
}

// The prize is drawn from the theme's awards, so the test accepts either one and follows the
// branch that came up. successIdx takes the number of tries entered so far, here 2.
TEST_F(DayRecordTest, AWonGroupPaysOnePrizeOfTheThemeAndRecordsTheWin) {
    ASSERT_EQ(day().themeID, 10);  // prizes: award 1 (50 coins) and award 4 (hat 103)
    um().UpdateDayChallengeNum(false);
    um().UpdateDayChallengeNum(false);
    const int coinsBefore = um().coin();
    um().ChallengeLevelWin();

    const int32_t prize = day().awardID;
    ASSERT_TRUE(prize == 1 || prize == 4) << prize;
    EXPECT_EQ(day().successIdx, 2);
    EXPECT_EQ(period().successNum, 1);
    EXPECT_EQ(period().getAwardRecords.at(10), std::vector<int32_t>{prize});
    EXPECT_EQ(period().passGroupRecords.at(1), std::vector<int32_t>{1});
    EXPECT_EQ(um().GetPassGroupCount(1, 1), 1);
    // A single win sends two rank entries.
    EXPECT_EQ(rankEntries, (std::vector<int>{1, 1}));  // week and month boards
    if (prize == 1)
        EXPECT_EQ(um().coin(), coinsBefore + 50);
    else
        EXPECT_EQ(um().getItem(103), 1);

    Restart();
    EXPECT_EQ(day().awardID, prize);
    EXPECT_EQ(period().successNum, 1);
    EXPECT_EQ(um().GetPassGroupCount(1, 1), 1);

    // The next win of the theme can only pay the other prize; then the theme is got.
    um().ChallengeLevelWin();
    // A prize entered in getAwardRecords is out of the next draw, which leaves exactly one
    // candidate.
    EXPECT_EQ(day().awardID, prize == 1 ? 4 : 1);
    EXPECT_EQ(period().successNum, 2);
    // Winning the same group again adds a second entry to passGroupRecords, and the count is taken
    // from those entries.
    EXPECT_EQ(um().GetPassGroupCount(1, 1), 2);
    EXPECT_TRUE(cm().ChallengeAwardIsGet(*game::ConfigManager::Ins().GetChallengeAwardById(10), 0));
}

// Theme 0, an unknown id and a theme whose only award was already got all end the same way: the
// streak grows, awardID is 0 and no prize is recorded.
TEST_F(DayRecordTest, AWinWithNoPrizeLeftStillCountsAndPaysNothing) {
    struct Case {
        const char* name;
        int32_t themeID;
        std::map<int32_t, std::vector<int32_t>> got;
    } cases[] = {
        {"no theme", 0, {}},
        {"unknown theme", 77, {}},
        {"theme fully got", 11, {{11, {5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day().themeID = c.themeID;
        // With no counted try successIdx still becomes 1. A 0 would read as a day without a win,
        // and the next start-up could then break the streak.
        day().challengeNum = 0;  // entered by video only
        period().getAwardRecords = c.got;
        const int streak = period().successNum;
        // Item 2 is what award 5, the only prize of theme 11, pays, so an unchanged amount shows
        // it was not paid twice.
        const auto items = um().getItem(2);
        um().ChallengeLevelWin();
        EXPECT_EQ(period().successNum, streak + 1);
        EXPECT_EQ(day().awardID, 0);
        EXPECT_EQ(day().successIdx, 1);  // the day reads as won
        EXPECT_EQ(period().getAwardRecords, c.got);
        EXPECT_EQ(um().getItem(2), items);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                                  "ChallengeLevelWin: 主题 " + std::to_string(c.themeID) + " 没有可发放的奖励"));
    }
    // Three cases with one win each make 3, so wins without a prize are saved too.
    Restart();
    EXPECT_EQ(period().successNum, 3);
}

// The same call does nothing or clears the streak depending on the play mode held by GameDataMng.
TEST_F(DayRecordTest, TheStreakBreaksOnlyInAChallengeLevel) {
    period().successNum = 5;
    game::GameDataMng::Ins().setPlayMode(game::PlayMode::Normal);
    um().BreakChallengeWin();
    EXPECT_EQ(period().successNum, 5);
    game::GameDataMng::Ins().setPlayMode(game::PlayMode::Challenge);
    um().BreakChallengeWin();
    EXPECT_EQ(period().successNum, 0);
    // No free try was spent here, so the start-up has no reason of its own to break the streak;
    // the 0 read back is the one saved by BreakChallengeWin.
    Restart();
    EXPECT_EQ(period().successNum, 0);
}

TEST_F(DayRecordTest, ShopPurchasesCountLimitedItemsAndAlwaysDeductThePrice) {
    // SetUp has already started a player without coins, so the new entry takes effect only after a
    // restart.
    Stored({{"user_isNew", false}, {"user_level", 11}, {"user_loginTime", kNow}, {"user_challengeCoin", 100}});
    Restart();
    Listen("ChallengeCoin");
    auto& shop = game::ConfigManager::Ins().GetChallengeShopDic();
    // Returns a copy of the shop row, looked up by its id as text because the table is keyed by
    // strings.
    auto row = [&shop](int id) { return **shop.Find(std::to_string(id)); };
    struct Buy {
        int id;
        // Counting follows this argument and not the row's limitNum: row 1 has a limit of 999 but
        // is bought with false and leaves no entry.
        bool isLimitNum;
        int coinAfter;
        int boughtAfter;  // -1: no entry
    } buys[] = {
        {1, false, 70, -1},  // unlimited: 30 coins, no count
        {4, true, 58, 1},    // limited: 12 coins, counted
        {4, true, 46, 2},
        {3, true, 46, 1},    // a video item costs nothing but is counted
    };
    for (const Buy& b : buys) {
        SCOPED_TRACE(b.id);
        const int before = prefs->saveCount();
        um().ChallengeShopBuy(row(b.id), b.isLimitNum);
        // Award, price and count together cost one write to the preferences.
        EXPECT_EQ(prefs->saveCount() - before, 1);
        EXPECT_EQ(um().challengeCoin(), b.coinAfter);
        auto it = um().challengeShopRecord().find(b.id);
        EXPECT_EQ(it == um().challengeShopRecord().end() ? -1 : it->second, b.boughtAfter);
    }
    // The event is sent for the video item as well, although its price of 0 leaves the balance at
    // 46.
    EXPECT_EQ(Sends("ChallengeCoin"), 4);
    EXPECT_EQ(um().getItem(2), 1);  // award 5 granted once with count 1
    EXPECT_EQ(um().getItem(5), 1);  // award 8 (no-ad ticket)
    Restart();
    EXPECT_EQ(um().challengeCoin(), 46);
    EXPECT_EQ(um().challengeShopRecord(), (std::map<int32_t, int32_t>{{4, 2}, {3, 1}}));
}

// The counts belong to the day record, so they last through a restart on the same day and go when
// the next day is planned.
TEST_F(DayRecordTest, EntriesOfALevelAreCountedForTheDay) {
    EXPECT_EQ(um().GetEnterLevelCount(1), 0);
    um().AddEnterLevelCount(1, 1);
    um().AddEnterLevelCount(1, 1);
    um().AddEnterLevelCount(2, 1);
    Restart();
    EXPECT_EQ(um().GetEnterLevelCount(1), 2);
    EXPECT_EQ(um().GetEnterLevelCount(2), 1);
    RestartOnDay(1);  // a new day starts without counts
    EXPECT_EQ(um().GetEnterLevelCount(1), 0);
}

}  // namespace
