/*
 * Checks the clothes collection: pieces give eggs, eggs pay for box stages, and complete suits
 * give an award. StartWith stores a record and restarts the model, so a test can begin at a chosen
 * point. Piece and suit states share one scale: 0 is not available, 1 is ready to collect and 2 is
 * collected, and the red dots follow from these states and from the egg count.
 */
#include <gtest/gtest.h>

#include "PlayerTables.h"
#include "PlayerTestFixture.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/RedDotType.h"

using engine::Json;

namespace {

class CollectTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        LoadTables(PlayerTables());
    }
    void StartWith(Json entry) {
        // These two fields are set last so that start-up sees a returning player on the same day,
        // not a first start or a day change.
        entry["user_isNew"] = false;
        entry["user_loginTime"] = kNow;
        Stored(entry);
        Restart();
    }
};

TEST_F(CollectTest, PartStatesFollowOwnershipAndCollectedEggs) {
    // Piece 203 is listed with a count of 0, which has to read as not owned.
    StartWith({{"user_item", R"({"2001":1,"3001":1,"103":1,"203":0})"},
               {"user_clothCollectData", R"({"egg":0,"eggAwardIdx":0,"partStates":{"103":0}})"}});
    EXPECT_EQ(um().GetCollectPartState(203), 0);
    EXPECT_EQ(um().GetCollectPartState(103), 1);
    // Collecting 103 adds its eggNum of 3 from the clothes table.
    um().ReceiveCollectPartEgg(103);
    EXPECT_EQ(um().GetCollectPartState(103), 2);
    EXPECT_EQ(um().clothCollectData().egg, 3);
    um().ReceiveCollectPartEgg(101);  // no eggs configured: nothing
    EXPECT_EQ(um().clothCollectData().egg, 3);
    Restart();
    EXPECT_EQ(um().clothCollectData().egg, 3);
    EXPECT_EQ(um().GetCollectPartState(103), 2);
}

TEST_F(CollectTest, EggStageNeedsAreTheDifferencesOfTheRunningTotals) {
    StartWith(Json::object());
    struct Case {
        int32_t idx;
        int32_t need;
    };
    // The table holds running totals 10, 25 and 45, so the stage needs are 10, 25 - 10 = 15 and 45
    // - 25 = 20. Indexes outside the table are clamped: 7 uses the last stage and -3 the first.
    for (const auto& c : std::vector<Case>{{0, 10}, {1, 15}, {2, 20}, {7, 20}, {-3, 10}}) {
        SCOPED_TRACE(c.idx);
        EXPECT_EQ(game::UserModel::GetEggColletNeedNum(c.idx), c.need);
    }
}

TEST_F(CollectTest, TheEggBoxIsReadyFromTheStagesOwnNeed) {
    struct Case {
        int32_t egg;
        bool red;
    };
    // Stage index 1 needs 15 eggs of its own, not the running total of 25, so 14 is too few and 15
    // is enough.
    for (const auto& c : std::vector<Case>{{14, false}, {15, true}, {40, true}}) {
        SCOPED_TRACE(c.egg);
        StartWith({{"user_clothCollectData", Json({{"egg", c.egg}, {"eggAwardIdx", 1}}).dump()}});
        EXPECT_EQ(um().HasPartColletRed(0), c.red);
        EXPECT_FALSE(um().HasPartColletRed(1));
        EXPECT_EQ(um().HasPartColletRed(2), c.red);
    }
    // Past the last stage the box is never ready.
    StartWith({{"user_clothCollectData", R"({"egg":100,"eggAwardIdx":3})"}});
    EXPECT_FALSE(um().HasPartColletRed(0));
}

TEST_F(CollectTest, PayingAStageSpendsItsEggsAndGrantsTheAwardInOneWrite) {
    StartWith({{"user_clothCollectData", R"({"egg":18,"eggAwardIdx":1})"}});
    const int before = prefs->saveCount();
    um().ReceiveEggBoxAward(9);
    EXPECT_EQ(prefs->saveCount() - before, 1);
    // The stage costs 15 of the 18 eggs, which leaves 3. Argument 9 is the award row worth 100
    // coins.
    EXPECT_EQ(um().clothCollectData().egg, 3);
    EXPECT_EQ(um().clothCollectData().eggAwardIdx, 2);
    EXPECT_EQ(um().coin(), 100);
    Restart();
    EXPECT_EQ(um().clothCollectData().eggAwardIdx, 2);
    EXPECT_EQ(um().coin(), 100);
}

TEST_F(CollectTest, SuitStatesAndTheirAward) {
    StartWith({{"user_item", R"({"2001":1,"3001":1,"103":1})"}});
    EXPECT_EQ(um().GetSuitPro(1), std::make_pair(1, 2));
    EXPECT_EQ(um().GetCollectSuitState(1), 0);
    EXPECT_FALSE(um().HasPartColletRed(1));
    // Award row 10 grants piece 203, the one the suit still lacked besides 103.
    um().receiveReward({10});
    EXPECT_EQ(um().GetCollectSuitState(1), 1);
    EXPECT_TRUE(um().HasPartColletRed(1));

    auto& suitEvt = Listen(game::EventCode::ReceiveColletSuitEvt);
    auto& dots = Listen(game::EventCode::UpdateRedDot);
    um().ReceiveColletSuitAward(1, 9);
    EXPECT_EQ(um().GetCollectSuitState(1), 2);
    EXPECT_FALSE(um().HasPartColletRed(1));
    ASSERT_EQ(suitEvt.count(), 1);
    // The extra parentheses keep the comma inside the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((std::any_cast<std::pair<int32_t, int32_t>>(suitEvt.payloads[0])), std::make_pair(1, 9));
    ASSERT_FALSE(dots.payloads.empty());
    EXPECT_EQ(std::any_cast<game::RedDotType>(dots.payloads.back()), game::RedDotType::clothes);
    Restart();
    EXPECT_EQ(um().GetCollectSuitState(1), 2);
    EXPECT_EQ(um().coin(), 100);
}

TEST_F(CollectTest, APieceOwnedButNotCollectedShowsTheRedDot) {
    StartWith({{"user_item", R"({"2001":1,"3001":1,"203":1})"}});
    EXPECT_TRUE(um().HasPartColletRed(0));
    // Piece 203 gives 4 eggs, below the first stage's 10, so the egg box does not keep the dot
    // lit.
    um().ReceiveCollectPartEgg(203);
    EXPECT_FALSE(um().HasPartColletRed(0));
}

}  // namespace
