/*
 * Checks how an award id or a level number becomes a display record or a grant. The plain lookups
 * load the tables only and compare the returned record field by field. The tests for random
 * clothes and level awards also start a player record, because their results depend on what it
 * owns or show up in its coins and items. Expected values trace back to the rows of HelperTables,
 * so changing a row there changes the numbers needed here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HelperFixture.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/shared/helper/PlayerHelper.h"

using game::AwardData;
using game::GameHelper;
using game::PlayerHelper;
using game::UserModel;

class AwardDisplayTest : public HelperTest {};

TEST_F(AwardDisplayTest, RecordsAndIconsByType) {
    LoadTables();
    struct Case {
        int32_t id;
        int32_t type;
        int32_t param;
        int32_t num;
        const char* name;
        const char* icon;
    };
    // The picture is named after param, not after the award id: row 5 has param 2 and so shows
    // award/2.png. The type picks the folder, with 2, 3 and 4 going to animal, trailing and
    // clothes.
    const std::vector<Case> cases = {
        {1, 1, 1, 50, "金币", "Assets/Res/award/1.png"},
        {2, 2, 2003, 1, "灰鹅", "Assets/Res/animal/2003.png"},
        {3, 3, 3002, 1, "彩虹", "Assets/Res/trailing/3002.png"},
        {4, 4, 103, 1, "厨师帽", "Assets/Res/clothes/103.png"},
        {5, 6, 2, 2, "转向道具", "Assets/Res/award/2.png"},
        // A gift-typed row takes the clothes folder like a decoration, and no name reads as empty text.
        {6, 10, 7, 1, "", "Assets/Res/clothes/7.png"},
        {7, 22, 0, 5, "挑战币", "Assets/Res/award/0.png"},
    };
    for (const auto& c : cases) {
        AwardData d = GameHelper::getAwardData(c.id);
        EXPECT_EQ(d.id, c.id);
        EXPECT_EQ(d.type, c.type) << c.id;
        EXPECT_EQ(d.param, c.param) << c.id;
        EXPECT_EQ(d.num, c.num) << c.id;
        EXPECT_EQ(d.name, c.name) << c.id;
        EXPECT_EQ(d.icon, c.icon) << c.id;
        // A plain award row must leave the part list unset, not merely empty; the gift record
        // tested further down is the one that carries it.
        EXPECT_FALSE(d.paramList.has_value()) << c.id;
    }
}

TEST_F(AwardDisplayTest, MissingRowGivesABareRecord) {
    LoadTables();
    AwardData d = GameHelper::getAwardData(4242);
    // The asked id is echoed although no row has it, so a matching id does not prove that a row
    // was found.
    EXPECT_EQ(d.id, 4242);
    EXPECT_EQ(d.type, 0);
    EXPECT_TRUE(d.icon.empty());
}

TEST_F(AwardDisplayTest, InviteIdsUpTo1000AreAwardRowsAboveAreGifts) {
    LoadTables();
    // Both sides of the border are read: 1000 finds an award row whose param 3 names the picture,
    // while 1001 finds a gift row whose picture comes from picRes.
    AwardData row = GameHelper::GetInviteAwardData(1000);
    EXPECT_EQ(row.type, 7);
    EXPECT_EQ(row.icon, "Assets/Res/award/3.png");

    AwardData gift = GameHelper::GetInviteAwardData(1001);
    EXPECT_EQ(gift.id, 1001);
    EXPECT_EQ(gift.type, 10);
    EXPECT_EQ(gift.num, 1);
    EXPECT_EQ(gift.param, 0);
    EXPECT_EQ(gift.name, "厨师礼包");
    EXPECT_EQ(gift.icon, "Assets/Res/clothes/gift_chef.png");
    ASSERT_TRUE(gift.paramList.has_value());
    EXPECT_EQ(*gift.paramList, (std::vector<int32_t>{103, 203}));
}

TEST_F(AwardDisplayTest, RandomClothesComeFromThePoolThePlayerLacks) {
    StartPlayer();
    UserModel::Ins().receiveReward({4});  // owns 103
    std::set<int32_t> seen;
    // With two candidates left, sixty draws are ample for both to turn up, so the set can be
    // compared with the whole remaining pool.
    for (int i = 0; i < 60; ++i) {
        AwardData d = PlayerHelper::GetRandomAwardData();
        EXPECT_EQ(d.type, 4);
        EXPECT_EQ(d.num, 1);
        EXPECT_EQ(d.id, d.param);
        EXPECT_EQ(d.icon, "Assets/Res/clothes/" + std::to_string(d.id) + ".png");
        EXPECT_EQ(d.name, d.id == 203 ? "厨师服" : "雨靴");
        seen.insert(d.id);
    }
    // 103 is owned, 104 and 204 are not in the pool.
    EXPECT_EQ(seen, (std::set<int32_t>{203, 303}));
}

TEST_F(AwardDisplayTest, EveryPoolPieceOwnedGives188GoldEachTime) {
    StartPlayer();
    auto& um = UserModel::Ins();
    // These are the three clothes rows with isRandom 1, so nothing is left to draw and gold takes
    // the place of a piece.
    for (int32_t id : {103, 203, 303}) um.AddTypeAward(4, id, 1);
    for (int i = 0; i < 3; ++i) {
        AwardData d = PlayerHelper::GetRandomAwardData();
        EXPECT_EQ(d.id, 1);
        EXPECT_EQ(d.param, 1);
        EXPECT_EQ(d.num, 188);
        EXPECT_EQ(d.type, 1);
        EXPECT_EQ(d.name, "金币");
        EXPECT_EQ(d.icon, "Assets/Res/award/1.png");
    }
    // Nothing was granted by asking.
    EXPECT_EQ(um.coin(), 0);
}

class LevelAwardTest : public HelperTest {};

TEST_F(LevelAwardTest, GrantsTheLevelsOwnAwardOrItsLoopLevelsPastTheEnd) {
    StartPlayer();
    auto& um = UserModel::Ins();
    // The result tells whether something was granted. Level 1 points to award 9, which is 100
    // gold, while level 2 has lvAward 0 and grants nothing.
    EXPECT_TRUE(PlayerHelper::GetLevelAward(1));  // 100 coins
    EXPECT_EQ(um.coin(), 100);
    EXPECT_FALSE(PlayerHelper::GetLevelAward(2));
    EXPECT_FALSE(PlayerHelper::GetLevelAward(0));  // no row for level 0
    EXPECT_EQ(um.coin(), 100);

    // Past level 4 the levels cycle through 3..4: level 5 plays row 3, whose loop award is 50 coins (not
    // its level award, two turn props).
    EXPECT_TRUE(PlayerHelper::GetLevelAward(5));
    // 100 from level 1 plus 50 from loop award 1. Item 2 staying at 0 shows that lvAward 5 was not
    // used.
    EXPECT_EQ(um.coin(), 150);
    EXPECT_EQ(um.getItem(2), 0);
    // Level 6 plays row 4, which has no loop award although its level award exists.
    EXPECT_FALSE(PlayerHelper::GetLevelAward(6));
    EXPECT_EQ(um.coin(), 150);
}
