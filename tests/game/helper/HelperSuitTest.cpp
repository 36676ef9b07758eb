/*
 * Checks lookups and sums built on the suit, public and task tables: which suit a worn list
 * completes, which suits a player owns, what each egg stage needs and what tasks add up to. The
 * ownership test starts a player; the others work from tables alone, or from none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HelperFixture.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/shared/helper/PlayerHelper.h"

using game::GameHelper;
using game::PlayerHelper;
using game::UserModel;

class SuitHelperTest : public HelperTest {};

TEST_F(SuitHelperTest, WornSuitIsTheFirstCompletedInCountingOrder) {
    LoadTables();
    struct Case {
        std::vector<int32_t> worn;
        int32_t suit;
    };
    // The first two lists complete both suits, and the suit whose piece is worn first wins, not
    // the one finished first. In the first list suit 2 is full at the third entry and suit 1 only
    // at the fourth, yet 103 leads, so the answer is 1.
    const std::vector<Case> cases = {
        {{103, 204, 303, 203}, 1},
        {{204, 103, 203, 303}, 2},
        {{103, 204, 101, 0, 0, 0}, 0},
        {{103, 103}, 1},  // the count is by worn entries
        {{}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GameHelper::GetWearSuitId(c.worn), c.suit);
}

TEST_F(SuitHelperTest, OwnedSuitsAndProgress) {
    StartPlayer();
    // The suit without parts counts as owned.
    EXPECT_EQ(PlayerHelper::GetHasSuitIds(), (std::vector<int32_t>{3}));
    UserModel::Ins().receiveReward({4});  // 103
    // The pair is parts owned, then parts in the suit.
    EXPECT_EQ(PlayerHelper::GetSuitPro(1), (std::pair<int32_t, int32_t>{1, 2}));
    UserModel::Ins().AddTypeAward(4, 203, 1);
    EXPECT_EQ(PlayerHelper::GetSuitPro(1), (std::pair<int32_t, int32_t>{2, 2}));
    EXPECT_EQ(PlayerHelper::GetHasSuitIds(), (std::vector<int32_t>{1, 3}));
}

TEST_F(SuitHelperTest, EggStageNeeds) {
    LoadTables();
    // Stages [[10, a], [25, b], [45, c]]; indexes past the end read the last stage.
    struct Case {
        int32_t index;
        int32_t need;
    };
    // A need is the step from the stage before: 10, then 25 - 10 = 15, then 45 - 25 = 20. A
    // negative index reads the first stage.
    for (const auto& c : std::vector<Case>{{0, 10}, {1, 15}, {2, 20}, {7, 20}, {-1, 10}})
        EXPECT_EQ(PlayerHelper::GetEggColletNeedNum(c.index), c.need) << c.index;
}

TEST_F(SuitHelperTest, EggStageNeedWithoutStagesIsTen) {
    // No tables are loaded here, so this 10 is a fallback and not the first stage's value.
    EXPECT_EQ(PlayerHelper::GetEggColletNeedNum(0), 10);
    EXPECT_EQ(PlayerHelper::GetEggColletNeedNum(3), 10);
}

TEST_F(SuitHelperTest, FeathersOfTasks) {
    LoadTables();
    EXPECT_EQ(PlayerHelper::GetTasksFeatherNum({101, 102}), 25);
    // 999 has no task row and adds nothing, which leaves the 10 of task 101.
    EXPECT_EQ(PlayerHelper::GetTasksFeatherNum({101, 999}), 10);
    EXPECT_EQ(PlayerHelper::GetTasksFeatherNum({}), 0);
}
