/*
 * Checks a carousel of level backgrounds: where its items rest, how turning moves them and when
 * the centred one is stored in UserModel. Make writes the table, sets the player's state and
 * activates a finished view. Tests turn it with the previous and next handlers, wait with Settle
 * and find the front item by its position. Stored ids count from 1 and itemList from 0, so id 3 is
 * itemList[2].
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/carousel/LoopScrollView.h"
#include "game/home/carousel/LoopScrollViewItem.h"
#include "game/player/model/UserModel.h"

using game::LoopScrollView;
using game::LoopScrollViewItem;
using game::UserModel;

// A carousel over a background table of its own, with the shipped item template.
class LoopScrollViewTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        UserModel::ResetInstance();
    }
    void TearDown() override {
        UserModel::ResetInstance();
        HomeTest::TearDown();
    }

    // unlocks: the unlockLv of each row, bgId 1 up.
    LoopScrollView* Make(const std::vector<int>& unlocks, int level, int levelBgID, size_t pictures) {
        // Builds the JSON rows by hand, with a comma before each row but the first. Unlocks {0,
        // 10} give row "1" with unlockLv 0 and row "2" with unlockLv 10.
        std::string rows;
        for (size_t i = 0; i < unlocks.size(); ++i)
            rows += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) +
                    "\": {\"bgId\": " + std::to_string(i + 1) +
                    ", \"unlockLv\": " + std::to_string(unlocks[i]) + "}";
        std::vector<std::optional<game::ConfigTextAsset>> tables = {
            game::ConfigTextAsset{"bg", "{\"bg\": {" + rows + "}}"}};
        game::ConfigManager::Ins().LoadAllConfig(tables);
        // Level and stored background must be set before activation, because the view picks its
        // starting centre and its locks from them.
        UserModel::Ins().setLevel(level);
        UserModel::Ins().setLevelBgID(levelBgID);

        auto* obj = engine::GameObject::Create("bgScroll", Canvas());
        obj->SetActive(false);
        engine::ui::RectTransform::Of(obj);
        auto* items = engine::GameObject::Create("items", obj);
        engine::ui::RectTransform::Of(items);
        auto* view = obj->AddComponent<LoopScrollView>();
        view->itemParent = items;
        view->itemPrefab = "Assets/uiPrefab/LevelBgItem";
        // The picture count is independent of the row count, so a test can leave some items
        // without one.
        for (size_t i = 0; i < pictures; ++i)
            view->roomTextures.push_back("Assets/Res/bg/" + std::to_string(i + 1) + ".png");
        obj->SetActive(true);
        return view;
    }
    static engine::Vec2 At(LoopScrollViewItem* item) {
        return engine::ui::RectTransform::Of(item->gameObject())->anchoredPosition();
    }
    // The item resting in the centre place.
    static LoopScrollViewItem* Centre(LoopScrollView* view) {
        // The exact comparison works only for an item that has come to rest, so call Settle first.
        // Null means that no item is in the centre.
        for (const auto& item : view->itemList)
            if (At(item.get()).x == 0.f) return item.get();
        return nullptr;
    }
    // Forty frames outlast both the building of the items and one turn.
    void Settle() { Frames(40); }
};

TEST_F(LoopScrollViewTest, ThreeBackgroundsStartWithTheStoredOneInTheRaisedCentre) {
    LoopScrollView* view = Make({0, 0, 0}, 5, 1, 3);
    Settle();
    ASSERT_EQ(view->itemList.size(), 3u);
    auto* item0 = view->itemList[0].get();
    auto* item1 = view->itemList[1].get();
    auto* item2 = view->itemList[2].get();
    // Places are 100 apart, and the centre one is also shifted to y -20. With item 0 in the
    // centre, item 1 is on its right and the last item wraps round to its left.
    EXPECT_EQ(At(item0), engine::Vec2(0.f, -20.f));
    EXPECT_EQ(At(item1), engine::Vec2(100.f, 0.f));
    EXPECT_EQ(At(item2), engine::Vec2(-100.f, 0.f));
    EXPECT_FLOAT_EQ(item0->transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(item1->transform().localScale().x, 1.f);
    // Siblings draw in order, so the last of the three indices is on top.
    EXPECT_EQ(item0->transform().GetSiblingIndex(), 2) << "the centre is drawn on top";
    EXPECT_TRUE(item0->objSelect->activeSelf());
    EXPECT_FALSE(item1->objSelect->activeSelf());
    EXPECT_EQ(view->startIndex, 0);
    EXPECT_EQ(UserModel::Ins().levelBgID(), 1);
}

TEST_F(LoopScrollViewTest, TurningWrapsBothWaysAndStoresTheUnlockedCentre) {
    LoopScrollView* view = Make({0, 0, 0}, 5, 1, 3);
    Settle();
    view->OnPrevButtonClick();  // previous on the first wraps to the last
    Settle();
    EXPECT_EQ(Centre(view), view->itemList[2].get());
    EXPECT_EQ(UserModel::Ins().levelBgID(), 3);
    view->OnNextButtonClick();  // next on the last wraps to the first
    Settle();
    EXPECT_EQ(Centre(view), view->itemList[0].get());
    EXPECT_EQ(UserModel::Ins().levelBgID(), 1);
}

TEST_F(LoopScrollViewTest, ALockedCentreGrowsButShowsNoFrameAndStoresNothing) {
    // A player at level 10 is still locked out by unlockLv 10: the level has to be above it.
    LoopScrollView* view = Make({0, 0, 10}, 10, 1, 3);
    Settle();
    auto* locked = view->itemList[2].get();
    EXPECT_TRUE(locked->objLock->activeSelf());
    EXPECT_EQ(locked->txtLock->text(), "通过9关获得");
    view->OnPrevButtonClick();
    Settle();
    EXPECT_EQ(Centre(view), locked);
    EXPECT_FLOAT_EQ(locked->transform().localScale().x, 1.1f);
    EXPECT_FALSE(locked->objSelect->activeSelf());
    // The turn itself is allowed, but the last unlocked choice stays stored.
    EXPECT_EQ(UserModel::Ins().levelBgID(), 1);
}

TEST_F(LoopScrollViewTest, AStoredBackgroundOutOfRangeWarnsAndTurnsToTheFirst) {
    // 0 and 4 become the indices -1 and 3, one step outside each end of 0 to 2.
    for (int stored : {0, 4}) {
        // Each round must find its own warning, not a line from the round before.
        log->Clear();
        LoopScrollView* view = Make({0, 0, 0}, 5, stored, 3);
        Settle();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                                  "索引 " + std::to_string(stored - 1) + " 超出范围，使用默认索引 0"));
        EXPECT_EQ(Centre(view), view->itemList[0].get()) << stored;
        // The old carousel is destroyed, and given a frame to go, before the next one is built
        // under the same canvas.
        engine::Destroy(view->gameObject());
        Frames(1);
    }
}

TEST_F(LoopScrollViewTest, FiveBackgroundsCentreTheMiddlePlaceAndTheStoredOneIsTheRaisedOne) {
    // Fewer pictures than rows: the items past the end show none.
    LoopScrollView* view = Make({0, 0, 0, 0, 0}, 5, 4, 3);
    Settle();
    ASSERT_EQ(view->itemList.size(), 5u);
    LoopScrollViewItem* centre = Centre(view);
    // Stored id 4 is index 3, which has to be moved to the middle of the five places.
    ASSERT_EQ(centre, view->itemList[3].get());
    EXPECT_EQ(At(centre), engine::Vec2(0.f, -20.f));
    EXPECT_FLOAT_EQ(centre->transform().localScale().x, 1.1f);
    EXPECT_EQ(UserModel::Ins().levelBgID(), 4) << "the stored background is the one in the middle";
    std::vector<float> xs;
    for (const auto& item : view->itemList) xs.push_back(At(item.get()).x);
    // Listed in itemList order. With item 3 at 0, items 2 and 1 stand at -100 and -200 and item 4
    // at 100. Item 0 would stand at -300 and moves five places right, to 200.
    EXPECT_EQ(xs, (std::vector<float>{200.f, -200.f, -100.f, 0.f, 100.f}))
        << "item 0 wrapped to the right end";
    EXPECT_EQ(view->itemList[2]->imgLevel->sprite(), "Assets/Res/bg/3.png");
    // Only three pictures were given, so index 2 has the last one and index 3 must cope without.
    EXPECT_EQ(view->itemList[3]->imgLevel->sprite(), "");

    view->OnNextButtonClick();
    Settle();
    EXPECT_EQ(Centre(view), view->itemList[4].get());
    EXPECT_EQ(UserModel::Ins().levelBgID(), 5);
}
