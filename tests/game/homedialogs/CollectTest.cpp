/*
 * Checks the collection rules as plain functions, then the collection dialog that shows them.
 * CollectRules turns states, parts and egg counts into sort values and the text of the egg bar.
 * The dialog tests load a player, click through the tabs and compare the screen with UserModel and
 * the stored record. Eggs are collected from owned pieces and spent on stages, while a suit pays
 * its award once its pieces are owned.
 */
#include <gtest/gtest.h>

#include "HomeDialogFixture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/RecycleList.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/home/collect/CollectRules.h"
#include "game/home/collect/PartCollectItem.h"
#include "game/home/collect/PartCollectScroll.h"
#include "game/home/collect/PartColletDialog.h"
#include "game/home/collect/SuitAwardDialog.h"

namespace homedialogs {
namespace {

using game::CollectRules;

TEST(CollectRulesTest, SubTabsListTheirParts) {
    // Tabs 5 and 6 are crossed: tab 5 lists part 6 and tab 6 lists part 5. Numbers outside the
    // tabs, such as 7 and -1, fall back to 0.
    const std::pair<int, int> map[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                       {5, 6}, {6, 5}, {7, 0}, {-1, 0}};
    for (auto [tab, part] : map) EXPECT_EQ(CollectRules::SubTabPart(tab), part) << tab;
}

TEST(CollectRulesTest, SortValuesPutWaitingEggsFirstAndClaimedSuitsFirst) {
    // The state weighs most: 1 (eggs waiting) gives 300000, 2 (collected) 200000 and 0 (not owned)
    // 100000. With the last argument true, a lower part ranks higher within its state, as part 2
    // adds 80000 and part 6 adds 40000. These steps stay below 100000, so they cannot lift a piece
    // past another state.
    EXPECT_EQ(CollectRules::PieceSortValue(1, 2, true), 300000 + 80000 + 2);
    EXPECT_EQ(CollectRules::PieceSortValue(2, 2, false), 200002);
    EXPECT_EQ(CollectRules::PieceSortValue(0, 6, true), 100000 + 40000 + 6);
    EXPECT_GT(CollectRules::PieceSortValue(1, 1, true), CollectRules::PieceSortValue(1, 6, true));
    EXPECT_GT(CollectRules::PieceSortValue(2, 1, true), CollectRules::PieceSortValue(0, 1, true));
    // Suits rank by state 2, then 1, then 0. The third argument adds 10000 per unit, 40000 for 4,
    // which is too little to outrank a higher state.
    EXPECT_EQ(CollectRules::SuitSortValue(3, 2, 4), 3 + 300000 + 40000);
    EXPECT_GT(CollectRules::SuitSortValue(1, 2, 0), CollectRules::SuitSortValue(3, 1, 4));
    EXPECT_GT(CollectRules::SuitSortValue(1, 1, 4), CollectRules::SuitSortValue(2, 0, 3));
}

class CollectTest : public HomeDialogTest {
  protected:
    // The argument is pasted into the table as raw JSON, so it must be a complete array of stages.
    void Stages(const std::string& stages) {
        Table("public", R"({"public": {"clothesAward": )" + stages + "}}");
    }
};

TEST_F(CollectTest, TheEggBarCountsWithinTheStageAndFillsWhenAllArePaid) {
    Stages("[[10, 5], [25, 13]]");
    const std::vector<std::vector<int32_t>> t = {{10, 5}, {25, 13}};
    struct Case {
        int stage, eggs;
        const char* numbers;
        int ask;
        bool ready, finished;
        float fill;
    };
    // The second stage runs from 10 to 25 eggs, so its bar counts to 15: 2 eggs read "2/15". A
    // surplus shows in the text, as in "16/15", but the fill stops at 1. Past the last stage the
    // leftover eggs are added to its 15, so 3 read "18/15", and nothing is ready any more.
    const Case cases[] = {{0, 12, "12/10", 0, true, false, 1.f},
                          {1, 2, "2/15", 13, false, false, 2.f / 15.f},
                          {1, 16, "16/15", 0, true, false, 1.f},
                          {2, 3, "18/15", 0, false, true, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers);
        auto bar = CollectRules::EggBarOf(t, c.stage, c.eggs);
        EXPECT_EQ(bar.numbers, c.numbers);
        EXPECT_EQ(bar.ask, c.ask);
        EXPECT_EQ(bar.ready, c.ready);
        EXPECT_EQ(bar.finished, c.finished);
        EXPECT_FLOAT_EQ(bar.fill, c.fill);
    }
    EXPECT_TRUE(CollectRules::EggBarOf({}, 0, 5).numbers.empty());
}

TEST(CollectRulesTest, AccessTexts) {
    // The first number picks the sentence. For kinds 1 and 2 the second number is one above the
    // one shown: {1, 13} reads level 12 and {2, 5} reads day 4. An empty list or an unlisted kind
    // gives an empty text.
    const std::pair<std::vector<int32_t>, const char*> cases[] = {{{1, 13}, "通关12关获得"},
                                                                  {{2, 5}, "签到第4天获得"},
                                                                  {{3}, "完成任务开随机宝箱"},
                                                                  {{4}, "邀请好友奖励"},
                                                                  {{5}, "收集装扮进度奖励"},
                                                                  {{6}, "收集套装奖励"},
                                                                  {{7}, "通关每日挑战"},
                                                                  {{}, ""},
                                                                  {{9}, ""}};
    for (const auto& [access, text] : cases)
        EXPECT_EQ(game::GameHelper::GetPartAccessDesc(access), text) << text;
}

TEST_F(CollectTest, APieceWithoutEggsStillCountsAsCollected) {
    // The row gives piece 110 no eggs. It must still pass from state 1 to state 2 when received
    // and clear the red mark, or the mark would stay lit for a piece with nothing to add.
    Table("clothes",
          R"({"clothes": {"110": {"clothesId": 110, "name": "x", "part": 1, "isBasic": 0, "islook": 1,
                                            "eggNum": 0, "access": []}}})");
    Player({{"item", {{"110", 1}}}});
    EXPECT_EQ(um().GetCollectPartState(110), 1);
    EXPECT_TRUE(um().HasPartColletRed(0));
    um().ReceiveCollectPartEgg(110);
    EXPECT_EQ(um().GetCollectPartState(110), 2);
    EXPECT_EQ(um().clothCollectData().egg, 0);
    EXPECT_FALSE(um().HasPartColletRed(0));
}

TEST_F(CollectTest, TappingAnEggCollectsItAndAReadyBoxPaysItsStage) {
    // Shipped stages: [[6, 206], [15, 504], ...]; the chef's hat holds 3 eggs, the straw hat 2.
    Player({{"level", 9},
            {"item", {{"2001", 1}, {"3001", 1}, {"102", 1}, {"103", 1}}},
            {"clothCollectData", {{"egg", 4}, {"eggAwardIdx", 0}}}});
    auto* d = OpenView<game::PartColletDialog>("PartColletDialog");
    ASSERT_NE(d, nullptr);
    engine::GameObject* root = d->gameObject();
    EXPECT_EQ(TextAt(root, "bg/partsPanel/eggBar/proLab"), "4/6");
    EXPECT_TRUE(ShownAt(root, "bg/tabParts/redDot"));
    // Owned pieces with eggs come first.
    auto ids = d->PieceIds();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ((std::vector<int32_t>{ids[0], ids[1]}), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(TextAt(root, "bg/partsPanel/collectLab"), "已收集：2/28");

    // The search covers only the cells on view, and 103 is among them because it sorts second.
    auto cells = d->partScroll->ShownCells();
    game::PartCollectItem* chef = nullptr;
    for (auto* c : cells)
        if (c->config->clothesId == 103) chef = c;
    ASSERT_NE(chef, nullptr);
    EXPECT_TRUE(chef->eggCon->activeSelf());
    Click(chef->gameObject(), "eggCon");
    // The model and the stored record change with the click itself, 4 + 3 = 7 eggs; only the bar
    // waits for the animation.
    EXPECT_EQ(um().clothCollectData().egg, 7);
    EXPECT_EQ(Stored("clothCollectData")["partStates"]["103"], 2);
    Frames(90);  // the egg flies, the bar fills
    EXPECT_TRUE(d->hasBoxAward);
    EXPECT_TRUE(ShownAt(root, "bg/partsPanel/eggBar/award/getBtn"));

    Click(root, "bg/partsPanel/eggBar/award/getBtn");
    EXPECT_EQ(um().clothCollectData().eggAwardIdx, 1);
    // The claim spends the 6 eggs of the first stage, 7 - 6 = 1. The next stage ends at 15, so the
    // bar then counts to 15 - 6 = 9 and reads "1/9".
    EXPECT_EQ(um().clothCollectData().egg, 1);
    EXPECT_EQ(um().getItem(206), 1);  // the stage's award, a raincoat
    EXPECT_EQ(Stored("clothCollectData")["eggAwardIdx"], 1);
    EXPECT_EQ(TextAt(root, "bg/partsPanel/eggBar/proLab"), "1/9");
    Frames(3);
    EXPECT_NE(Find(manager->dialog.get(), "ShowAwardDialog"), nullptr);
}

TEST_F(CollectTest, TheSubTabsFilterTheListAndTheSuitsSortByState) {
    // The items complete suit 1 and give one of the four pieces of suit 2, while suit 3 is stored
    // as claimed. That puts one suit in each state for the sort below.
    Player({{"level", 9},
            {"item", {{"103", 1}, {"203", 1}, {"303", 1}, {"403", 1}, {"104", 1}}},
            {"clothCollectData", {{"suitAwardStates", {{"3", 2}}}}}});
    auto* d = OpenView<game::PartColletDialog>("PartColletDialog");
    Click(d->gameObject(), "bg/partsPanel/subTabs/tab5");
    // The sub-tabs follow the crossed order of SubTabPart, and the hundreds of an id give its
    // part.
    for (int32_t id : d->PieceIds()) EXPECT_EQ(id / 100, 6) << id;
    Click(d->gameObject(), "bg/partsPanel/subTabs/tab6");
    for (int32_t id : d->PieceIds()) EXPECT_EQ(id / 100, 5) << id;

    Click(d->gameObject(), "bg/tabSuits");
    engine::GameObject* root = d->gameObject();
    const std::string rows = "bg/suitsPanel/suitScroll/viewport/content/SuitCollectItem";
    // Claimed (3), ready (1, every piece owned), incomplete (2).
    EXPECT_EQ(TextAt(root, rows + "0/nameLab"), "野餐套装");
    EXPECT_TRUE(ShownAt(root, rows + "0/state/claimed"));
    EXPECT_EQ(TextAt(root, rows + "1/nameLab"), "厨师套装");
    EXPECT_TRUE(ShownAt(root, rows + "1/state/ready"));
    EXPECT_EQ(TextAt(root, rows + "2/state/numLab"), "1/4");
    EXPECT_TRUE(ShownAt(root, "bg/tabSuits/redDot"));

    // The ready suit's award: the claim button shows, a claim grants and marks it.
    Click(root, rows + "1/state");
    Frames(3);
    auto* award = Find(manager->dialog.get(), "SuitAwardDialog");
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(ShownAt(award, "bg/getBtn"));
    Click(award, "bg/getBtn");
    // Suit 1 pays item 503 and moves to state 2. It was the only suit ready, as 2 is incomplete
    // and 3 already claimed, so the dot on the tab goes out too.
    EXPECT_EQ(um().getItem(503), 1);
    EXPECT_EQ(um().GetCollectSuitState(1), 2);
    EXPECT_FALSE(ShownAt(award, "bg/getBtn"));
    EXPECT_FALSE(ShownAt(root, "bg/tabSuits/redDot"));
}

}  // namespace
}  // namespace homedialogs
