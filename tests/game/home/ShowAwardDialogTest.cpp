/*
 * Opens the award pop-up through GameHelper::ShowAwardDialog and checks its grid, its labels, the
 * order of its awards and the moment its callback runs. Open pumps frames and then looks the
 * pop-up up in the world; Labels reads the visible cells back as text. The last three tests follow
 * the callback through a hide, a press of the close button and a second showing, and expect
 * exactly one run of each callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/home/AwardItem.h"
#include "game/home/dialogs/ShowAwardDialog.h"

using game::ShowAwardDialog;

// The shipped pop-up over the interface root and the shipped tables.
class ShowAwardDialogTest : public HomeTest {
  protected:
    // The tables are loaded before the interface root is built, and the frames come last so that
    // the new root has been updated before a test opens anything.
    void SetUp() override {
        HomeTest::SetUp();
        const auto dir = engine::AssetManager::root() / game::ConfigManager::ConfigFolder;
        game::ConfigManager::Ins().LoadAllConfig(game::ConfigManager::ReadTextAssets(dir.string()));
        game::UIRootBuilder::Build()->InitLoading();
        Frames(2);
    }

    // The pop-up is looked up by type, so three frames run first to let it appear. If one is
    // already open, the same object comes back with the new awards.
    ShowAwardDialog* Open(const std::vector<int32_t>& ids, std::function<void()> cb = nullptr) {
        game::GameHelper::ShowAwardDialog(ids, std::move(cb));
        Frames(3);
        return engine::World::Get().FindObjectOfType<ShowAwardDialog>();
    }
    // Inactive cells are skipped, so the size of the result is the number of awards on view. An
    // active child has to carry an AwardItem, because the component is used unchecked.
    static std::vector<std::string> Labels(ShowAwardDialog* d) {
        std::vector<std::string> out;
        for (auto* child : d->itemCon->transform().children())
            if (child->gameObject()->activeSelf())
                out.push_back(child->gameObject()->GetComponent<game::AwardItem>()->numLab->text());
        return out;
    }
};

TEST_F(ShowAwardDialogTest, SpacingScaleAndCellsFollowTheAwardCount) {
    struct Case {
        std::vector<int32_t> ids;
        engine::Vec2 spacing;
        float scale;
        size_t cells;
    };
    // One award keeps full size with no gap, two shrink to 0.9, and from three on the scale is 0.7
    // with spacing {30, 70}.
    const std::vector<Case> cases = {
        {{1}, {0, 0}, 1.f, 1},
        {{1, 9}, {120, 70}, 0.9f, 2},
        {{1, 9, 6}, {30, 70}, 0.7f, 3},
        {{1, 9, 6, 7, 8, 20}, {30, 70}, 0.7f, 6},
        // A seventh award: the row of six, six cells.
        {{1, 9, 6, 7, 8, 20, 21}, {30, 70}, 0.7f, 6},
    };
    for (const auto& c : cases) {
        ShowAwardDialog* d = Open(c.ids);
        ASSERT_NE(d, nullptr);
        auto* grid = d->itemCon->GetComponent<engine::ui::GridLayoutGroup>();
        EXPECT_EQ(grid->spacing(), c.spacing) << c.ids.size();
        EXPECT_EQ(Labels(d).size(), c.cells);
        for (auto* child : d->itemCon->transform().children())
            if (child->gameObject()->activeSelf())
                EXPECT_FLOAT_EQ(child->localScale().x, c.scale) << c.ids.size();
        // Closed before the next case, since a pop-up still open would be reused.
        d->OnClickClose();
        Frames(1);
    }
}

TEST_F(ShowAwardDialogTest, LabelsNameTheKindOrTheCountAndDecorationsShowLarger) {
    ShowAwardDialog* d = Open({1, 2001, 102});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Labels(d), (std::vector<std::string>{"金币x188", "动物-大白鹅", "装扮-小草帽"}));
    // Cells are addressed by position, in the order the ids were given: 0 is the coins, 2 the
    // decoration 102, whose icon doubles.
    auto* cells = &d->itemCon->transform();
    EXPECT_FLOAT_EQ(cells->GetChild(0)->gameObject()->GetComponent<game::AwardItem>()->iconScale, 1.f);
    EXPECT_FLOAT_EQ(cells->GetChild(2)->gameObject()->GetComponent<game::AwardItem>()->iconScale, 2.f);
}

TEST_F(ShowAwardDialogTest, PreparedRecordsComeBeforeIds) {
    // No dialog is opened: AwardsOf joins the two sources held by one parameter. 9 is a prepared
    // record and 1 a bare id, so the list is 9, 1.
    game::AwardDialgParam param(std::vector<game::AwardData>{game::GameHelper::getAwardData(9)}, nullptr);
    param.awardIds = std::vector<int32_t>{1};
    const auto list = ShowAwardDialog::AwardsOf(param);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 9);
    EXPECT_EQ(list[1].id, 1);
}

TEST_F(ShowAwardDialogTest, AnEmptyListShowsNoCell) {
    ShowAwardDialog* d = Open({});
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Labels(d).empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ShowAwardDialogTest, TheCallbackRunsOnceWhenThePopUpGoesAway) {
    int calls = 0;
    ShowAwardDialog* d = Open({1}, [&calls] { ++calls; });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(calls, 0);
    // Another dialog opened with closeOther hides the pop-up: it has gone away.
    game::UIManager::Instance()->OpenView("SetDialog", 2, true, nullptr, std::any(), false);
    Frames(3);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(calls, 1);
    // The pop-up was hidden, not destroyed, so d can still be closed here, and that second way out
    // must find the callback already spent.
    d->OnClickClose();
    Frames(2);
    EXPECT_EQ(calls, 1) << "closing it later does not run it again";
}

TEST_F(ShowAwardDialogTest, TheCloseButtonDestroysThePopUpAndRunsTheCallback) {
    int calls = 0;
    ShowAwardDialog* d = Open({9}, [&calls] { ++calls; });
    ASSERT_NE(d, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer d could not tell.
    engine::Ref<engine::GameObject> obj(d->gameObject());
    auto* close =
        d->gameObject()->transform().Find("bg/btnClose")->gameObject()->GetComponent<engine::ui::Button>();
    close->Press();
    Frames(2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShowAwardDialogTest, ShownAgainWhileOpenTheFirstCallerGoesOn) {
    int first = 0, second = 0;
    ShowAwardDialog* d = Open({1}, [&first] { ++first; });
    // Showing new awards ends the first showing: its callback runs now (first 1, second 0), and
    // the second one waits for the close (1, 1).
    ShowAwardDialog* again = Open({9}, [&second] { ++second; });
    ASSERT_EQ(d, again) << "one pop-up, reused";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Labels(d), (std::vector<std::string>{"免广告券x1"}));
    d->OnClickClose();
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
