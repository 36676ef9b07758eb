/*
 * Tests the daily task dialog from its sorting and bar arithmetic up to claims, feather flights
 * and the gift box. The fixture writes a saved day into the preferences and rebuilds the data
 * manager and user model from it, so this must be done before the dialog opens. Clicks on a row
 * change the model at once, while the pop-up, the flying feathers and the bar follow over later
 * frames. The tests therefore check the record first and then run enough frames for each visible
 * step.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/config/ConfigClothes.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/home/daytask/DayTaskDialog.h"
#include "game/home/daytask/DayTaskItem.h"
#include "game/levelui/LevelUiFixture.h"
#include "game/player/sign/DayTaskDataType.h"

namespace {

using engine::Json;
using game::DayTaskDialog;
using game::DayTaskItem;
using game::DayTaskType;
using game::UserModel;

class DayTaskDialogTest : public leveluitest::LevelUiTest {
  protected:
    // A returning player today whose tasks, states, progress and feathers are these.
    void Tasks(std::vector<int32_t> ids, Json extra = Json::object()) {
        Json day = {{"date", "2026-12-26"}, {"taskIds", ids}, {"feather", 0}};
        // Keys in extra replace the defaults, so passing a feather count overrides the 0 above.
        // Progress under taskPros is keyed by task type, while taskStates is keyed by task id.
        day.update(extra);
        // The day is stored as a JSON string inside the record, hence the inner dump. The login
        // time falls on 2026-12-26 UTC, the same day as the date above.
        const Json record = {
            {"user_isNew", false}, {"user_loginTime", 1798279200}, {"user_dayTaskData", day.dump()}};
        prefs->SetString(game::DataManager::SAVE_KEY, record.dump());
        // Both singletons may hold data from before this save. The data manager is reset first
        // because the new user model is filled from what it loads.
        game::DataManager::ResetInstance();
        UserModel::ResetInstance();
        UserModel::Ins().InitData(game::DataManager::Instance().GetAllData());
    }
    // Two tasks of 3 and 2 feathers (a won level, a video).
    void TwoTasks() {
        Table(
            "task",
            R"({"task": {"1": {"id": 1, "groupId": 1, "taskType": 1, "taskParam": 1, "emao": 3, "taskAward": 3},
                                   "2": {"id": 2, "groupId": 1, "taskType": 2, "taskParam": 1, "emao": 2, "taskAward": 6}}})");
        // One level is already won, so task 1 is claimable at 1 of 1 while task 2 still waits for
        // its video. Together they make a full bar of 5 feathers.
        Tasks({1, 2}, {{"taskPros", {{"1", 1}}}});
    }
    static std::vector<int32_t> Order(engine::GameObject* dialog) {
        std::vector<int32_t> ids;
        for (auto& item : dialog->GetComponent<DayTaskDialog>()->taskItems) ids.push_back(item->taskId());
        return ids;
    }
    // The index is a position on screen, not a task id, so after a re-sort the same index can mean
    // another task. An index past the end throws.
    static DayTaskItem* RowItem(engine::GameObject* dialog, int i) {
        return dialog->GetComponent<DayTaskDialog>()->taskItems.at(static_cast<size_t>(i)).get();
    }
    static float BarWidth(engine::GameObject* dialog) {
        return Find(dialog, "bg/bar/track/mask")->GetComponent<engine::ui::RectTransform>()->sizeDelta().x;
    }
    // The frames give the pop-up time to appear before its close button is clicked; it must be on
    // its way when this is called.
    void ClosePopUp() {
        Frames(3);
        Click(manager->dialog.get(), "ShowAwardDialog/bg/btnClose");
    }
};

TEST(DayTaskOrder, ClaimableFirstThenByStateThenById) {
    std::vector<int32_t> ids{3, 1, 5, 2};
    // State 1 is claimable, 0 unfinished and 2 already taken, so the order is 1, 0, 2 and not
    // numeric. Task 5 leads, 2 and 3 follow by id, and 1 comes last.
    const std::map<int32_t, int32_t> states{{3, 0}, {1, 2}, {5, 1}, {2, 0}};
    DayTaskDialog::SortTasks(ids, [&](int32_t id) { return states.at(id); });
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 2, 3, 1}));
}

TEST(DayTaskBars, FillsStayBetweenEmptyAndFull) {
    struct Case {
        int32_t have, of;
        float bar, fill;
    };
    // The full bar is 500 wide, so 3 of 5 gives 300 and a fill of 0.6. Progress past the goal
    // stops at full, and a goal of zero or below gives an empty bar instead of a division.
    const Case cases[] = {{0, 0, 0.f, 0.f},   {3, 0, 0.f, 0.f},   {3, 5, 300.f, 0.6f},
                          {5, 5, 500.f, 1.f}, {7, 5, 500.f, 1.f}, {2, -1, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.have << " of " << c.of);
        EXPECT_FLOAT_EQ(DayTaskDialog::BarWidth(c.have, c.of), c.bar);
        EXPECT_FLOAT_EQ(DayTaskItem::Fill(c.have, c.of), c.fill);
    }
}

TEST_F(DayTaskDialogTest, RowsShowTextProgressAndTheButtonOfTheirState) {
    // Shipped group 1: 101 three won levels, 102 thirty geese out, 103 ten minutes online, 104 one video.
    Tasks({101, 102, 103, 104}, {{"taskPros", {{"1", 3}, {"3", 4}}}, {"taskStates", {{"104", 2}}}});
    // 570 seconds are 9.5 minutes and count as 10, which is just enough to make the online task
    // claimable.
    UserModel::Ins().setOnlineTime(570.f);
    EXPECT_EQ(UserModel::Ins().GetDayTaskNum(DayTaskType::onLineTime), 10);
    engine::GameObject* dialog = Open("DayTaskDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Order(dialog), (std::vector<int32_t>{101, 103, 102, 104}));
    DayTaskItem* online = RowItem(dialog, 1);
    EXPECT_EQ(online->state(), 1);
    EXPECT_EQ(online->proLab->text(), "10/10");
    EXPECT_TRUE(online->getBtn->activeSelf());
    DayTaskItem* geese = RowItem(dialog, 2);
    EXPECT_EQ(geese->descLab->text(), "<color=#156AA8>挪出<color=#F55549>30</color>只鹅鹅</color>");
    EXPECT_FLOAT_EQ(geese->proImg->fillAmount(), 4.f / 30.f);
    EXPECT_TRUE(geese->goBtn->activeSelf());
    EXPECT_TRUE(RowItem(dialog, 3)->finishObj->activeSelf());
    // The feather count comes from the saved number and not from the task states: task 104 is
    // marked as taken, yet the bar still shows 0. The total covers all four tasks.
    EXPECT_EQ(TextAt(dialog, "bg/bar/proLab"), "0/40");
    EXPECT_EQ(dialog->GetComponent<DayTaskDialog>()->totalFeather, 40);
}

TEST_F(DayTaskDialogTest, ProgressWhileOpenMovesARowThatIsNowDone) {
    Tasks({101, 104});
    engine::GameObject* dialog = Open("DayTaskDialog");
    EXPECT_EQ(Order(dialog), (std::vector<int32_t>{101, 104}));
    // Task 104 needs one video, so it becomes claimable and moves ahead of 101 without the dialog
    // being opened again.
    UserModel::Ins().AddDayTaskNum(DayTaskType::videoSuccess, 1, true);
    EXPECT_EQ(Order(dialog), (std::vector<int32_t>{104, 101}));
    EXPECT_EQ(RowItem(dialog, 0)->state(), 1);
    UserModel::Ins().AddDayTaskNum(DayTaskType::passLevel, 1, true);
    EXPECT_EQ(RowItem(dialog, 1)->proLab->text(), "1/3");
}

TEST_F(DayTaskDialogTest, AClaimShowsThePopUpThenTheFeathersFlyAndTheBarGrows) {
    TwoTasks();
    engine::GameObject* dialog = Open("DayTaskDialog");
    EXPECT_EQ(TextAt(dialog, "bg/bar/proLab"), "0/5");
    const int32_t coins = UserModel::Ins().coin();
    Click(RowItem(dialog, 0)->gameObject(), "getBtn");
    // The award is booked on the click, before the pop-up appears, so leaving during the animation
    // would not lose it.
    EXPECT_EQ(UserModel::Ins().dayTaskData().feather, 3);
    EXPECT_EQ(UserModel::Ins().coin(), coins + 100);
    Frames(3);
    ASSERT_TRUE(ShownAt(manager->dialog.get(), "ShowAwardDialog"));
    ClosePopUp();
    EXPECT_EQ(Find(dialog, "ymFly") != nullptr, true);
    // The bar stays at its old width while the feathers are in the air and grows only once they
    // have landed.
    EXPECT_FLOAT_EQ(BarWidth(dialog), 0.f);
    Frames(62);  // the third feather lands after 0.4 + 0.6 s
    EXPECT_EQ(Find(dialog, "ymFly"), nullptr);
    Frames(32);  // the bar grows over 0.5 s
    // 3 of 5 feathers on a bar of 500.
    EXPECT_NEAR(BarWidth(dialog), 300.f, 0.5f);
    EXPECT_EQ(TextAt(dialog, "bg/bar/proLab"), "3/5");
    EXPECT_FALSE(ShownAt(dialog, "bg/bar/gift/light"));

    UserModel::Ins().AddDayTaskNum(DayTaskType::videoSuccess, 1, true);
    // Task 2 is now claimable and task 1 taken, so row 0 has become task 2. Its 2 feathers fill
    // the bar.
    Click(RowItem(dialog, 0)->gameObject(), "getBtn");
    ClosePopUp();
    Frames(100);
    EXPECT_NEAR(BarWidth(dialog), 500.f, 0.5f);
    EXPECT_TRUE(ShownAt(dialog, "bg/bar/gift/light"));
    EXPECT_EQ(Find(dialog, "bg/bar/gift/figure")
                  ->GetComponent<engine::SkeletonAnimation>()
                  ->GetCurrent(0)
                  ->animation(),
              "animation");
}

TEST_F(DayTaskDialogTest, AClaimTheRecordRefusesShowsNothing) {
    TwoTasks();
    engine::GameObject* dialog = Open("DayTaskDialog");
    DayTaskItem* video = RowItem(dialog, 1);
    ASSERT_EQ(video->state(), 0);
    // Called directly because a row in state 0 offers no claim button; the refusal has to come
    // from the record.
    video->btnGet();
    Frames(3);
    EXPECT_EQ(manager->dialog->transform().Find("ShowAwardDialog"), nullptr);
    EXPECT_EQ(Find(dialog, "ymFly"), nullptr);
    EXPECT_EQ(UserModel::Ins().dayTaskData().feather, 0);
}

TEST_F(DayTaskDialogTest, TheGiftBoxExplainsItselfUntilFullThenGivesOnce) {
    TwoTasks();
    engine::GameObject* dialog = Open("DayTaskDialog");
    Click(dialog, "bg/bar/gift");
    EXPECT_TRUE(ShownAt(dialog, "bg/helpkuang"));
    Click(dialog, "bg/helpkuang");
    EXPECT_FALSE(ShownAt(dialog, "bg/helpkuang"));

    // Every feather in, and every random piece owned: 188 coins, and the coin counters hear of it.
    Tasks({1, 2}, {{"feather", 5}});
    // With each random piece already owned the box has none left to give and pays coins instead.
    for (const auto& [key, row] : game::ConfigManager::Ins().getConfig<game::ConfigClothes>()->data())
        if (row->isRandom == 1) UserModel::Ins().receiveReward({row->clothesId}, std::vector<int32_t>{1});
    // Listening starts after the rewards above, so the counter holds only what the click on the
    // box sends.
    int& gold = Listen(game::EventCode::UpdateGold);
    dialog = Open("DayTaskDialog");
    const int32_t coins = UserModel::Ins().coin();
    Click(dialog, "bg/bar/gift");
    EXPECT_EQ(UserModel::Ins().coin(), coins + 188);
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(UserModel::Ins().GetDayTaskGiftState(), 2);
    EXPECT_TRUE(ShownAt(dialog, "bg/bar/gift/open"));
    EXPECT_FALSE(ShownAt(dialog, "bg/bar/gift/figure"));
    Click(dialog, "bg/bar/gift");
    // The box is already in state 2, so another click pays nothing.
    EXPECT_EQ(UserModel::Ins().coin(), coins + 188);
}

TEST_F(DayTaskDialogTest, TheFirstOpeningClearsTheNewMarkOnce) {
    Tasks({101});
    // The reference keeps following the counter, so the same variable shows that the second
    // opening sends no further event.
    int& dots = Listen(game::EventCode::UpdateRedDot);
    engine::GameObject* dialog = Open("DayTaskDialog");
    EXPECT_EQ(game::DataManager::Instance().GetData<int32_t>(game::LocalKey::NewDayTask, 0), 1);
    EXPECT_EQ(dots, 1);
    dialog->GetComponent<DayTaskDialog>()->hide();
    Frame();
    Open("DayTaskDialog");
    EXPECT_EQ(dots, 1);
}

TEST_F(DayTaskDialogTest, AGoButtonHidesTheDialogAndGoesWhereTheTaskIsDone) {
    Tasks({101});
    engine::GameObject* dialog = Open("DayTaskDialog");
    Click(RowItem(dialog, 0)->gameObject(), "goBtn");
    Frames(3);
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    // The dialog is hidden and not destroyed, so its pointer stays valid and the later Open brings
    // the same object back.
    ASSERT_NE(manager->dialog->transform().Find("DayTaskDialog"), nullptr);
    EXPECT_FALSE(dialog->activeSelf());
    // Hidden, it ignores progress; shown again it is rebuilt.
    UserModel::Ins().AddDayTaskNum(DayTaskType::passLevel, 3, true);
    EXPECT_EQ(RowItem(dialog, 0)->state(), 0);
    Open("DayTaskDialog");
    EXPECT_EQ(RowItem(dialog, 0)->state(), 1);
}

}  // namespace
