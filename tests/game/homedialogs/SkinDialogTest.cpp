#include <gtest/gtest.h>

#include <map>

#include "HomeDialogFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/home/skin/SkinDialog.h"
#include "game/home/skin/SkinDrawPool.h"
#include "game/home/skin/SkinItem.h"
#include "game/home/skin/SkinRow.h"
#include "game/home/skin/SlotAwardDialog.h"

namespace homedialogs {
namespace {

using game::SkinDrawPool;
using game::SkinRow;

class SkinTest : public HomeDialogTest {
  protected:
    game::SkinDialog* OpenSkins(int tab = 0) {
        return OpenView<game::SkinDialog>("SkinDialog", std::any(int32_t{tab}));
    }
    // The shown item of an id.
    static game::SkinItem* Item(game::SkinDialog* d, int32_t id) {
        for (auto& obj : d->itemObjects) {
            auto* item = obj ? obj->GetComponent<game::SkinItem>() : nullptr;
            if (item && obj->activeSelf() && item->itemID == id) return item;
        }
        return nullptr;
    }
    static std::vector<int32_t> ShownIds(game::SkinDialog* d) {
        std::vector<int32_t> ids;
        for (auto& obj : d->itemObjects)
            if (obj && obj->activeSelf()) ids.push_back(obj->GetComponent<game::SkinItem>()->itemID);
        return ids;
    }
    engine::GameObject* SlotDialog() { return Find(manager->dialog.get(), "SlotAwardDialog"); }
};

TEST(SkinRules, LockTextsByAccessKind) {
    struct Case {
        std::vector<int32_t> access;
        const char* text;
    };
    const Case cases[] = {{{1, 10}, "通关9关获得"},
                          {{2, 3}, "签到获得"},
                          {{3, 10}, "抽取获得"},
                          {{4}, "收藏有礼获得"},
                          {{5}, "挑战兑换"},
                          {{6}, "挑战限时兑换"},
                          {{}, ""},
                          {{9, 1}, ""},
                          {{1}, ""}};
    for (const auto& c : cases) EXPECT_EQ(SkinRow::LockText(c.access), c.text) << c.text;
}

TEST(SkinRules, SortKeyPutsChosenThenOwnedThenLockedEachByAscendingId) {
    EXPECT_EQ(SkinRow::SortKey(2003, true, true), 40000 - 2003);
    EXPECT_EQ(SkinRow::SortKey(2003, false, true), 20000 - 2003);
    EXPECT_EQ(SkinRow::SortKey(2003, false, false), 10000 - 2003);
    EXPECT_GT(SkinRow::SortKey(2022, true, true), SkinRow::SortKey(2001, false, true));
    EXPECT_GT(SkinRow::SortKey(2001, false, false), SkinRow::SortKey(2002, false, false));
}

TEST_F(SkinTest, TheListShowsChosenThenOwnedThenLockedAndClearsTheTabsNewMarks) {
    Player({{"level", 3},
            {"item", {{"2001", 1}, {"2005", 1}, {"2009", 1}, {"3001", 1}}},
            {"useAnimal", {2009}}});
    game::DataManager::Instance().UpdateNewAnimal(2005, 0);
    auto* d = OpenSkins();
    ASSERT_NE(d, nullptr);
    auto ids = ShownIds(d);
    ASSERT_EQ(ids.size(), 22u);
    EXPECT_EQ((std::vector<int32_t>(ids.begin(), ids.begin() + 4)),
              (std::vector<int32_t>{2009, 2001, 2005, 2002}));
    EXPECT_TRUE(game::DataManager::Instance().GetData<std::vector<int32_t>>("newAnimal", {9}).empty());
    EXPECT_TRUE(ShownAt(Item(d, 2009)->gameObject(), "objSelect"));
    EXPECT_FALSE(ShownAt(Item(d, 2005)->gameObject(), "objLock"));
    EXPECT_TRUE(ShownAt(Item(d, 2002)->gameObject(), "objLock"));
    EXPECT_EQ(TextAt(Item(d, 2013)->gameObject(), "objLock/txtLock"), "通关10关获得");
    // Below the skin draw's opening level (4) the draw row is hidden.
    EXPECT_FALSE(d->btnAnimalSlot->transform().parent()->gameObject()->activeSelf());
}

TEST_F(SkinTest, ChoosingFollowsTheSkinAndTrailRules) {
    struct Case {
        const char* name;
        std::vector<int32_t> chosen;
        int32_t tap;
        std::vector<int32_t> after;
        bool toast;
    };
    // Shipped limit: three skins at once.
    const Case cases[] = {
        {"the last skin stays", {2001}, 2001, {2001}, false},
        {"a chosen skin is dropped", {2001, 2003}, 2003, {2001}, false},
        {"an unchosen one is added", {2001}, 2003, {2001, 2003}, false},
        {"the oldest drops at the limit", {2001, 2003, 2004}, 2005, {2003, 2004, 2005}, false},
        {"not owned", {2001}, 2002, {2001}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player({{"level", 5},
                {"item", {{"2001", 1}, {"2003", 1}, {"2004", 1}, {"2005", 1}, {"3001", 1}}},
                {"useAnimal", c.chosen}});
        auto* d = OpenSkins();
        ASSERT_NE(d, nullptr);
        Click(Item(d, c.tap)->gameObject(), "");
        EXPECT_EQ(um().useAnimal(), c.after);
        for (int32_t id : {2001, 2003, 2004, 2005})
            EXPECT_EQ(ShownAt(Item(d, id)->gameObject(), "objSelect"),
                      std::find(c.after.begin(), c.after.end(), id) != c.after.end())
                << id;
        EXPECT_EQ(Toasted("暂未获得"), c.toast);
        d->hide();
        Frames(2);
    }
}

TEST_F(SkinTest, ATrailTapMakesItTheTrailInUseAndTheOldOneLosesItsLook) {
    Player({{"level", 8}, {"item", {{"2001", 1}, {"3001", 1}, {"3004", 1}}}});
    auto* d = OpenSkins(1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->toggles[1]->isOn());
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/titleTrailing"));
    EXPECT_FALSE(ShownAt(d->gameObject(), "bg/titleAnimal"));
    Click(Item(d, 3004)->gameObject(), "");
    EXPECT_EQ(um().useTrailing().front(), 3004);
    EXPECT_TRUE(ShownAt(Item(d, 3004)->gameObject(), "objSelect"));
    EXPECT_FALSE(ShownAt(Item(d, 3001)->gameObject(), "objSelect"));
    Click(Item(d, 3004)->gameObject(), "");  // already in use: nothing
    EXPECT_EQ(um().useTrailing().front(), 3004);
}

TEST_F(SkinTest, TheTabTogglesSwitchTheList) {
    Player({{"level", 8}, {"item", {{"2001", 1}, {"3001", 1}}}});
    auto* d = OpenSkins(0);
    ASSERT_NE(d, nullptr);
    Click(d->gameObject(), "bg/tabs/tabTrailing");
    EXPECT_EQ(d->currentTabIndex, 1);
    EXPECT_EQ(ShownIds(d).size(), 9u);
    EXPECT_TRUE(ShownAt(d->gameObject(), "bg/slotRow/btnTrailingSlot"));
    EXPECT_FALSE(ShownAt(d->gameObject(), "bg/slotRow/btnAnimalSlot"));
}

TEST_F(SkinTest, ThePoolTakesDrawItemsThenGatedItemsAtTheSmallestDrawWeight) {
    Player({{"level", 11}});
    const std::vector<SkinRow> rows = {
        {true, 2002, "a", {3, 10}}, {true, 2003, "b", {3, 4}}, {true, 2004, "c", {1, 10}},
        {true, 2005, "d", {1, 11}}, {true, 2006, "e", {2, 3}}, {true, 2007, "f", {2, 4}},
        {true, 2008, "g", {4}},     {true, 2009, "h", {3, 2}}, {true, 9999, "no award row", {3, 50}},
        {true, 2010, "i", {2, 1}}};
    // 2009 is owned: it leaves the pool but its weight still sets the smallest one.
    auto owned = [](int32_t id) { return id == 2009 || id == 2010; };
    SkinDrawPool pool = SkinDrawPool::Build(rows, 11, 4, owned);
    const std::vector<std::pair<int32_t, int32_t>> want = {{2002, 10}, {2003, 4}, {2004, 2}, {2006, 2}};
    EXPECT_EQ(pool.entries(), want);

    // At level 10 the level-10 skin stays out.
    EXPECT_EQ(SkinDrawPool::Build(rows, 10, 4, owned).entries().size(), 3u);
    // Without any draw row nothing joins.
    EXPECT_TRUE(SkinDrawPool::Build({{true, 2004, "c", {1, 1}}}, 50, 9, owned).empty());
}

TEST_F(SkinTest, ADrawNeverGivesAZeroWeightAndAllZeroGivesNothing) {
    SkinDrawPool pool;
    pool.Add(2002, 5);
    pool.Add(2003, 0);
    pool.Add(2004, 5);
    pool.Add(2002, 9);  // already in: keeps 5
    EXPECT_EQ(pool.Weights(), (std::vector<int32_t>{5, 0, 5}));
    std::map<int32_t, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[*pool.Draw()];
    EXPECT_EQ(seen.count(2003), 0u);
    EXPECT_GT(seen[2002], 0);
    EXPECT_GT(seen[2004], 0);
    SkinDrawPool zero;
    zero.Add(2002, 0);
    EXPECT_FALSE(zero.Draw());
}

TEST_F(SkinTest, ADrawChargesAndGrantsInOneWriteAndRevealsTheItem) {
    // Exactly the price: the draw goes ahead and leaves 0.
    Player({{"level", 8}, {"coin", 300}, {"item", {{"2001", 1}, {"3001", 1}}}});
    auto* d = OpenSkins();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextAt(d->gameObject(), "bg/slotRow/price/txtSlotGold"), "300");
    const int savesBefore = prefs->saveCount();
    Click(d->gameObject(), "bg/slotRow/btnAnimalSlot");
    // One write for the charge with the grant, one for the new mark.
    EXPECT_EQ(prefs->saveCount(), savesBefore + 2);
    EXPECT_EQ(um().coin(), 0);
    EXPECT_EQ(Stored("coin"), 0);
    EXPECT_EQ(TextAt(d->gameObject(), "bg/gold/txtGold"), "0");
    int drawn = 0;
    for (int32_t id = 2002; id <= 2022; ++id)
        if (um().getItem(id) > 0) drawn = id;
    ASSERT_NE(drawn, 0);
    EXPECT_EQ(Stored("item")[std::to_string(drawn)], 1);
    Frames(3);
    engine::GameObject* slot = SlotDialog();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->activeSelf());
    EXPECT_EQ(slot->GetComponent<game::SlotAwardDialog>()->cfgAward->awardId, drawn);

    // The reveal closes: the tab is built again with the item owned and its new mark cleared.
    Frames(90);
    Click(slot, "bg/btnRow/btnClose");
    Frames(2);
    EXPECT_FALSE(ShownAt(Item(d, drawn)->gameObject(), "objLock"));
    EXPECT_TRUE(game::DataManager::Instance().GetData<std::vector<int32_t>>("newAnimal", {9}).empty());
}

TEST_F(SkinTest, RefusedDrawsSayWhyAndChangeNothing) {
    Player({{"level", 8}, {"coin", 299}, {"item", {{"2001", 1}, {"3001", 1}}}});
    auto* d = OpenSkins();
    Click(d->gameObject(), "bg/slotRow/btnAnimalSlot");
    EXPECT_TRUE(Toasted("金币数量不足，快去通关获取金币吧"));
    EXPECT_EQ(um().coin(), 299);
    EXPECT_EQ(SlotDialog(), nullptr);
    d->hide();
    Frames(2);

    // Every trail that can be drawn is owned.
    Json items = {{"2001", 1}};
    for (int id = 3001; id <= 3009; ++id) items[std::to_string(id)] = 1;
    Player({{"level", 8}, {"coin", 5000}, {"item", items}});
    d = OpenSkins(1);
    EXPECT_TRUE(d->accessRequirements.empty());
    EXPECT_TRUE(d->btnTrailingSlot->GetComponent<engine::ui::Image>()->gray());
    Click(d->gameObject(), "bg/slotRow/btnTrailingSlot");
    EXPECT_TRUE(Toasted("奖池暂时都被抽完咯"));
    EXPECT_EQ(um().coin(), 5000);
}

class SlotAwardTest : public HomeDialogTest {};

TEST_F(SlotAwardTest, TheBallOpensThenTheAwardShowsAndItsTitleLoops) {
    Player({{"level", 8}, {"item", {{"2001", 1}, {"2005", 1}, {"3001", 1}}}});
    auto* d = OpenView<game::SlotAwardDialog>("SlotAwardDialog", std::any(int32_t{2005}));
    ASSERT_NE(d, nullptr);
    engine::GameObject* root = d->gameObject();
    EXPECT_TRUE(ShownAt(root, "bg/skeBall"));
    EXPECT_FALSE(ShownAt(root, "bg/skeTitle"));
    EXPECT_FALSE(ShownAt(root, "bg/btnRow"));
    Frames(20);
    // The ball grows and turns while it opens.
    auto* ball = Find(root, "bg/skeBall");
    EXPECT_NE(ball->transform().localScale().x, 1.f);
    Frames(70);
    EXPECT_FALSE(ShownAt(root, "bg/skeBall"));
    EXPECT_TRUE(ShownAt(root, "bg/skeTitle"));
    EXPECT_TRUE(d->skeTitle->GetCurrent(0)->loop());
    EXPECT_TRUE(ShownAt(root, "bg/btnRow/btnUse"));
    EXPECT_TRUE(ShownAt(root, "bg/SkinCon"));
    EXPECT_FALSE(ShownAt(root, "bg/itemCon"));
    EXPECT_EQ(TextAt(root, "bg/SkinCon/txtName"), "小猪");
    EXPECT_EQ(TextAt(root, "bg/SkinCon/txtTip"), "主页-皮肤-动物中可查看或使用");
    EXPECT_EQ(d->imgSkin->sprite(), "Assets/Res/animal/2005.png");

    int& closed = Listen(game::EventCode::CloseSlotAwardDlg);
    Click(root, "bg/btnRow/btnUse");
    Frames(2);
    EXPECT_EQ(um().useAnimal().back(), 2005);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Find(manager->dialog.get(), "SlotAwardDialog"), nullptr);
}

TEST_F(SlotAwardTest, ACoinAwardShowsItsCellWithTheAmountAndNoUseButton) {
    Player({{"level", 8}});
    auto* d = OpenView<game::SlotAwardDialog>("SlotAwardDialog", std::any(int32_t{1}));
    ASSERT_NE(d, nullptr);
    Frames(90);
    engine::GameObject* root = d->gameObject();
    EXPECT_TRUE(ShownAt(root, "bg/itemCon/item"));
    EXPECT_FALSE(ShownAt(root, "bg/SkinCon"));
    EXPECT_FALSE(ShownAt(root, "bg/btnRow/btnUse"));
    EXPECT_TRUE(ShownAt(root, "bg/btnRow/btnClose"));
    EXPECT_EQ(TextAt(root, "bg/itemCon/item/numLab"), "x188");
}

TEST(SkeletonPoseRule, KeysInterpolateAndTheRestPoseHoldsWithoutKeys) {
    engine::SkeletonPose pose;
    pose.SetKeys("animation", {{1.f, 2.f, 20.f}, {0.f, 1.f, 0.f}});
    EXPECT_FLOAT_EQ(pose.PoseAt("animation", 0.5f).scale, 1.5f);
    EXPECT_FLOAT_EQ(pose.PoseAt("animation", 0.5f).angle, 10.f);
    EXPECT_FLOAT_EQ(pose.PoseAt("animation", 5.f).scale, 2.f);
    EXPECT_FLOAT_EQ(pose.PoseAt("idle", 0.5f).scale, 1.f);
}

}  // namespace
}  // namespace homedialogs
