/*
 * Covers the sign-in dialog with its day tabs and three award boxes, beginning with the pure draw,
 * preview and id rules. Each dialog test stores a sign record before opening, as the record
 * decides which tabs, boxes and buttons appear. Opening a box draws and books the award at once;
 * the reveal, the pop-up and the other two boxes follow as timed steps, so the tests run frames
 * between checks. The remaining awards are then taken together for one video, during which the
 * game is paused.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/home/sign/LuckySignDialog.h"
#include "game/home/sign/SignBoxItem.h"
#include "game/home/sign/SignDayBtn.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/data/PlayMode.h"
#include "game/levelui/LevelUiFixture.h"

namespace {

using game::LuckySignDialog;
using game::SignDataType;
using game::UserModel;

// Prefix of the three box paths. Box() appends a number from 1, so index 0 is box1 and Box(1,
// "award") ends in box2/award.
constexpr const char* kBoxes = "bg/curDayCon/boxCon/box";

class LuckySignTest : public leveluitest::LevelUiTest {
  protected:
    void SetUp() override {
        LevelUiTest::SetUp();
        game::GameDataMng::Ins().setPlayMode(game::PlayMode::Normal);  // as the home screen does
    }
    // receive is 0 for an untouched day, 1 once a box was opened and 2 when everything is taken.
    // targetIdx is the box that was opened, and the first of ids is the award it held; the other
    // ids belong to the remaining boxes.
    void Sign(int32_t day, int32_t receive, int32_t targetIdx = -1, std::vector<int32_t> ids = {}) {
        SignDataType s(day);
        s.receive = receive;
        s.targetIdx = targetIdx;
        s.awardIds = std::move(ids);
        UserModel::Ins().setSignData(s);
    }
    LuckySignDialog* OpenSign() { return OpenView<LuckySignDialog>("LuckySignDialog"); }
    static std::string Box(int i, const std::string& part = "") {
        return std::string(kBoxes) + std::to_string(i + 1) + (part.empty() ? "" : "/" + part);
    }
    // Gives the animation on track 0, or an empty string when that track is idle.
    static std::string Playing(engine::GameObject* dialog, int i) {
        auto* ske = Find(dialog, Box(i, "figure"))->GetComponent<engine::SkeletonAnimation>();
        auto entry = ske->GetCurrent(0);
        return entry ? entry->animation() : "";
    }
};

TEST(LuckySignDraw, TheDrawWalksTheWeightsFromTheLast) {
    // The roll is scaled by the sum of the weights and used up from the last entry back. With 1,
    // 1, 2 a roll of 0.9 becomes 3.6, which passes the last two weights (2, then 1) and stops at
    // index 0. A roll of 0.3 becomes 1.2 and is already inside the last weight.
    EXPECT_EQ(LuckySignDialog::DrawIndex({1, 1, 2}, 0.9), 0);
    EXPECT_EQ(LuckySignDialog::DrawIndex({1, 1, 2}, 0.3), 2);
    EXPECT_EQ(LuckySignDialog::DrawIndex({40, 30, 30}, 0.0), 2);
}

TEST(LuckySignDraw, ThePreviewOfADayToComeIsClamped) {
    // The index is the day minus 2, held between 0 and 6: day 1 would give -1 and becomes 0, day
    // 12 would give 10 and becomes 6.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {7, 5}, {8, 6}, {12, 6}};
    for (auto [day, index] : cases) EXPECT_EQ(LuckySignDialog::PreviewIndex(day), index) << day;
}

TEST(LuckySignDraw, TodaysIdsAreTheDrawnOneThenOnlyTheOthersThatExist) {
    const auto ids = LuckySignDialog::DayAwardIds({3, 6, 9}, 6);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], 6);
    // Compared as a set, because only the drawn id has a fixed place; the order of the other two
    // is left open.
    EXPECT_EQ(std::set<int32_t>(ids.begin() + 1, ids.end()), (std::set<int32_t>{3, 9}));
    // A row of repeated ids leaves fewer others.
    EXPECT_EQ(LuckySignDialog::DayAwardIds({5, 5, 9}, 5), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(LuckySignDialog::DayAwardIds({5, 5, 5}, 5), (std::vector<int32_t>{5}));
}

TEST_F(LuckySignTest, TabsShowPastTodayAndFutureDays) {
    Sign(3, 0);
    engine::GameObject* dialog = Open("LuckySignDialog");
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int day;
        bool blue, yellow, pink, check;
    };
    // Day 3 (today) is shown; days 3 and 7 are special in the shipped table.
    const Case cases[] = {{1, false, false, false, true},
                          {3, false, true, false, false},
                          {4, true, false, false, false},
                          {7, false, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const std::string tab = "bg/days/day" + std::to_string(c.day) + "/inner/";
        EXPECT_EQ(ShownAt(dialog, tab + "blueImg"), c.blue);
        EXPECT_EQ(ShownAt(dialog, tab + "yellowImg"), c.yellow);
        EXPECT_EQ(ShownAt(dialog, tab + "pinkImg"), c.pink);
        EXPECT_EQ(ShownAt(dialog, tab + "gouImg"), c.check);
    }
    EXPECT_EQ(TextAt(dialog, "bg/days/day3/inner/dayLab"), "第 3 天");
    // Today: three shaking boxes.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Playing(dialog, i), "yaohuang");
    EXPECT_FALSE(ShownAt(dialog, "bg/allGetBtn"));

    // A past day: taken; a chosen past tab turns yellow and keeps its check mark.
    Click(dialog, "bg/days/day1");
    EXPECT_TRUE(ShownAt(dialog, "bg/hasGetCon"));
    EXPECT_FALSE(ShownAt(dialog, "bg/curDayCon"));
    EXPECT_TRUE(ShownAt(dialog, "bg/days/day1/inner/yellowImg"));
    EXPECT_TRUE(ShownAt(dialog, "bg/days/day1/inner/gouImg"));
    // Day 3 is no longer the chosen tab, so its special colour appears.
    EXPECT_TRUE(ShownAt(dialog, "bg/days/day3/inner/pinkImg"));

    // A future day: its preview and closed boxes.
    Click(dialog, "bg/days/day5");
    EXPECT_TRUE(ShownAt(dialog, "bg/curDayCon/future"));
    EXPECT_FALSE(ShownAt(dialog, "bg/curDayCon/todayTip"));
    // Day 5 minus 2 gives preview 3.
    EXPECT_EQ(Find(dialog, "bg/curDayCon/future/dayImg")->GetComponent<engine::ui::Image>()->sprite(),
              "Assets/Res/sign/preview3.png");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ShownAt(dialog, Box(i, "closeImg")));
        EXPECT_FALSE(ShownAt(dialog, Box(i, "figure")));
    }
    // The awards under the tabs follow the chosen day (day 5: 3008, 11, 18).
    EXPECT_EQ(TextAt(dialog, "bg/awards/awardCon/a1/numLab"), "x3");
    // Today's box cannot be opened from another day's tab.
    Click(dialog, Box(0));
    EXPECT_EQ(UserModel::Ins().signData().receive, 0);
}

TEST_F(LuckySignTest, OpeningABoxGrantsTheDrawnAwardOnceAndStoresTheDay) {
    Sign(1, 0);
    engine::GameObject* dialog = Open("LuckySignDialog");
    const int32_t coins = UserModel::Ins().coin();
    Click(dialog, Box(1));
    const SignDataType& s = UserModel::Ins().signData();
    EXPECT_EQ(s.receive, 1);
    EXPECT_EQ(s.targetIdx, 1);
    ASSERT_EQ(s.awardIds.size(), 3u);
    // The draw is random, so the test accepts the three ids of day 1 in whatever order they were
    // stored.
    EXPECT_EQ(std::set<int32_t>(s.awardIds.begin(), s.awardIds.end()), (std::set<int32_t>{3, 6, 9}));
    EXPECT_EQ(Playing(dialog, 1), "kaixiangzi");
    // A second tap on any box grants nothing more.
    Click(dialog, Box(0));
    EXPECT_EQ(UserModel::Ins().signData().targetIdx, 1);
    // Coins rise only when the draw picked award 3, so the check depends on the result.
    if (s.awardIds[0] == 3) EXPECT_GT(UserModel::Ins().coin(), coins);
    // 0.7 s later the chosen box shows its award.
    EXPECT_FALSE(ShownAt(dialog, Box(1, "award")));
    // 45 frames are about 0.75 s, just past the 0.7 s delay of the reveal.
    Frames(45);
    EXPECT_TRUE(ShownAt(dialog, Box(1, "award")));
}

TEST_F(LuckySignTest, ClosingThePopUpRevealsTheOtherTwoBoxesAndOffersTheTakeAll) {
    Sign(1, 0);
    engine::GameObject* dialog = Open("LuckySignDialog");
    Click(dialog, Box(0));
    // The first 45 frames cover the reveal of the chosen box and the other 35 the wait for the
    // pop-up. Until that is closed, the other boxes stay shut and the take-all button stays
    // hidden.
    Frames(45 + 35);
    ASSERT_TRUE(ShownAt(manager->dialog.get(), "ShowAwardDialog"));
    EXPECT_FALSE(ShownAt(dialog, Box(1, "award")));
    EXPECT_FALSE(ShownAt(dialog, "bg/allGetBtn"));
    Click(manager->dialog.get(), "ShowAwardDialog/bg/btnClose");
    EXPECT_EQ(Playing(dialog, 1), "kaixiangzi2");
    Frames(45);
    EXPECT_TRUE(ShownAt(dialog, Box(1, "award")));
    EXPECT_TRUE(ShownAt(dialog, Box(2, "award")));
    EXPECT_TRUE(ShownAt(dialog, "bg/allGetBtn"));
}

TEST_F(LuckySignTest, TheStepsAfterABoxDoNothingOnceTheDialogIsClosed) {
    Sign(1, 0);
    engine::GameObject* dialog = Open("LuckySignDialog");
    Click(dialog, Box(0));
    Click(dialog, "bg/btnClose");
    // Longer than the 80 frames after which the pop-up shows in an open dialog, so a step still
    // pending would have run by now. The award itself was booked on the click and remains.
    Frames(120);
    EXPECT_EQ(manager->dialog->transform().Find("ShowAwardDialog"), nullptr);
    EXPECT_EQ(UserModel::Ins().signData().receive, 1);
}

TEST_F(LuckySignTest, ADayHalfTakenShowsTheThreeAwardsAndTheTakeAll) {
    // Box index 2 was the one opened and stands open, while the other two show what they held.
    Sign(2, 1, 2, {604, 4, 7});
    engine::GameObject* dialog = Open("LuckySignDialog");
    EXPECT_TRUE(ShownAt(dialog, Box(2, "openImg")));
    EXPECT_TRUE(ShownAt(dialog, Box(0, "award")));
    EXPECT_TRUE(ShownAt(dialog, Box(1, "award")));
    EXPECT_TRUE(ShownAt(dialog, "bg/allGetBtn"));
    // A day of repeated ids: the box without an id stays closed.
    Sign(2, 1, 0, {604, 4});
    dialog->GetComponent<LuckySignDialog>()->initCurDay();
    EXPECT_TRUE(ShownAt(dialog, Box(1, "award")));
    EXPECT_TRUE(ShownAt(dialog, Box(2, "closeImg")));
    EXPECT_FALSE(ShownAt(dialog, Box(2, "award")));
}

TEST_F(LuckySignTest, TakeAllTakesTheRestByOneVideoAndEveryAnswerLiftsThePause) {
    Sign(2, 1, 0, {604, 4, 7});
    engine::GameObject* dialog = Open("LuckySignDialog");
    Click(dialog, "bg/allGetBtn");
    ASSERT_EQ(videoRequests, 1);
    EXPECT_TRUE(game::GameDataMng::Ins().IsPause());
    // A video that was not completed must still lift the pause, or the game would stay frozen, and
    // it leaves the day at receive 1 so the player can try again.
    AnswerVideo(false);
    EXPECT_FALSE(game::GameDataMng::Ins().IsPause());
    EXPECT_EQ(UserModel::Ins().signData().receive, 1);

    // Balances are taken after the failed try, so the differences below belong to the completed
    // video alone.
    const int32_t coins = UserModel::Ins().coin();
    const int32_t removes = UserModel::Ins().getItem(3);
    Click(dialog, "bg/allGetBtn");
    AnswerVideo(true);
    EXPECT_FALSE(game::GameDataMng::Ins().IsPause());
    EXPECT_EQ(UserModel::Ins().signData().receive, 2);
    EXPECT_EQ(UserModel::Ins().GetDayTaskNum(game::DayTaskType::videoSuccess), 1);
    EXPECT_TRUE(ShownAt(dialog, "bg/hasGetCon"));
    EXPECT_FALSE(ShownAt(dialog, "bg/allGetBtn"));
    // Only the two ids after the first are paid out here; the first was granted when its box was
    // opened.
    EXPECT_EQ(UserModel::Ins().coin(), coins + 200);
    EXPECT_EQ(UserModel::Ins().getItem(3), removes + 1);
    // A second take-all (its button is gone) grants nothing again.
    dialog->GetComponent<LuckySignDialog>()->onAllGetBtn();
    AnswerVideo(true);
    EXPECT_EQ(UserModel::Ins().coin(), coins + 200);
}

TEST_F(LuckySignTest, TheBoxesFloatWhileShownAndClosingSendsSignClose) {
    Sign(1, 0);
    int& closed = Listen(game::EventCode::SignClose);
    engine::GameObject* dialog = Open("LuckySignDialog");
    auto* rect = Find(dialog, Box(0))->GetComponent<engine::ui::RectTransform>();
    const float y0 = rect->anchoredPosition().y;
    Frames(24);
    // About 0.4 s into the float the box has risen by more than 5 units from where it stood on
    // opening.
    EXPECT_GT(rect->anchoredPosition().y, y0 + 5.f);
    Click(dialog, "bg/btnClose");
    // One frame has to pass before the closed dialog is gone from the tree.
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->dialog->transform().Find("LuckySignDialog"), nullptr);
}

TEST_F(LuckySignTest, TheDaysAfterTheSeventhShowTheLastTabAsTaken) {
    // Day 8 has no tab of its own, so the dialog falls back to the seventh and shows it as taken,
    // although receive is 0.
    Sign(8, 0);
    engine::GameObject* dialog = Open("LuckySignDialog");
    EXPECT_TRUE(ShownAt(dialog, "bg/hasGetCon"));
    EXPECT_TRUE(ShownAt(dialog, "bg/days/day7/inner/gouImg"));
    EXPECT_EQ(dialog->GetComponent<LuckySignDialog>()->clickedTab()->day(), 7);
}

}  // namespace
