/*
 * Runs the challenge operations of the user model against one stored record and checks the
 * counters in memory, and again after a restart where the saved form matters. SetUp loads the
 * tables, collects rank submissions in a vector and starts the model, so expected values derive
 * from the stored numbers: 20 coins, 3 successes, and one shared, one free and two extra tries.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/player/rank/RankingManager.h"

using engine::Json;

namespace {

// The challenge operations of the record that other code already relies on.
class ChallengeRecordTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
        game::RankingManager::setPersonRankData = [this](const tavik::SetPersonRankDataParam& p) { sent.push_back(p); };
        Stored({{"user_isNew", false},
                {"user_loginTime", kNow},
                {"user_challengeCoin", 20},
                {"user_challengeData", R"({"successNum":3})"},
                {"user_challengeDayData", R"({"freeNum":1,"shareNum":1,"extraNum":2,"cType":1,"levelGroup":4})"}});
        Start();
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to be cleared here; a later call
        // would otherwise write into a destroyed vector.
        game::RankingManager::setPersonRankData = nullptr;
        PlayerTest::TearDown();
    }
    std::vector<tavik::SetPersonRankDataParam> sent;
};

TEST_F(ChallengeRecordTest, TriesAreSpentShareFreeThenExtra) {
    auto* day = um().challengeDayData();
    ASSERT_NE(day, nullptr);
    um().UpdateDayChallengeNum(true);
    EXPECT_EQ(day->shareNum, 0);
    // With false the free try goes first (1 to 0) and the next call falls through to the extra
    // ones (2 to 1). challengeNum counts all three tries, whatever their source.
    um().UpdateDayChallengeNum(false);
    EXPECT_EQ(day->freeNum, 0);
    um().UpdateDayChallengeNum(false);
    EXPECT_EQ(day->extraNum, 1);
    EXPECT_EQ(day->challengeNum, 3);
    Restart();
    EXPECT_EQ(um().challengeDayData()->extraNum, 1);
    EXPECT_EQ(um().challengeDayData()->challengeNum, 3);
}

TEST_F(ChallengeRecordTest, EntriesAndWinsAreCounted) {
    EXPECT_EQ(um().GetEnterLevelCount(301), 0);
    um().AddEnterLevelCount(301, 1);
    um().AddEnterLevelCount(301, 2);
    EXPECT_EQ(um().GetEnterLevelCount(301), 3);
    um().ChallengeLevelWin();
    EXPECT_EQ(um().challengeData()->successNum, 4);
    // The key (1, 4) is the cType and levelGroup of the stored day data.
    EXPECT_EQ(um().GetPassGroupCount(1, 4), 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].num, 4);
    Restart();
    EXPECT_EQ(um().GetEnterLevelCount(301), 3);
    EXPECT_EQ(um().GetPassGroupCount(1, 4), 1);
}

TEST_F(ChallengeRecordTest, AStreakBreaksOnlyInAChallengeLevel) {
    um().BreakChallengeWin();
    EXPECT_EQ(um().challengeData()->successNum, 3);
    game::PlayerHooks::isChallengeMode = [] { return true; };
    um().BreakChallengeWin();
    EXPECT_EQ(um().challengeData()->successNum, 0);
}

TEST_F(ChallengeRecordTest, AShopPurchaseSavesCoinsRecordAndAwardTogether) {
    game::ConfigShop row;
    row.id = 3;
    row.param = 5;  // a turn prop x1
    row.price = {2, 8};
    const int before = prefs->saveCount();
    um().ChallengeShopBuy(row, true);
    // A single write has to carry the price, the shop record and the award. The coins go from 20
    // to 20 - 8 = 12.
    EXPECT_EQ(prefs->saveCount() - before, 1);
    Restart();
    EXPECT_EQ(um().challengeCoin(), 12);
    EXPECT_EQ(um().challengeShopRecord().at(3), 1);
    EXPECT_EQ(um().getItem(2), 1);
}

}  // namespace
