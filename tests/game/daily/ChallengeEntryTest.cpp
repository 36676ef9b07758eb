/*
 * Opens the daily challenge dialog on a test user and checks what it shows and what entering
 * costs. The day's record holds the counts of free, extra and shared tries; a test sets them
 * before opening the dialog, clicks the enter button and then reads the counts, the requested
 * scene loads and the pause state. Award cells and scene changes come some frames later, so tests
 * run frames before looking at them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/home/challenge/ChallengeDialog.h"
#include "game/level/data/GameDataMng.h"
#include "game/levelui/LevelUiFixture.h"

namespace {

using game::ChallengeDialog;
using game::GameDataMng;
using game::UserModel;

class ChallengeEntryTest : public leveluitest::LevelUiTest {
  protected:
    // The level is raised before ChallengeUnlock, and the day's record must exist afterwards. A
    // failed assertion here keeps the test body from running, so Day() does not dereference null.
    void SetUp() override {
        LevelUiTest::SetUp();
        UserModel::Ins().setLevel(11);
        UserModel::Ins().ChallengeUnlock();
        ASSERT_NE(UserModel::Ins().challengeDayData(), nullptr);
    }
    game::DailyChallengeDayVo& Day() { return *UserModel::Ins().challengeDayData(); }
    void Tries(int32_t freeNum, int32_t extraNum, int32_t shareNum) {
        Day().freeNum = freeNum;
        Day().extraNum = extraNum;
        Day().shareNum = shareNum;
    }
    // Counts only active cells, recognised by a name that begins with "awardItem"; rfind with
    // position 0 is a prefix test.
    int AwardCells(engine::GameObject* dialog) {
        int n = 0;
        for (auto* c : Find(dialog, "bg")->transform().children())
            if (c->gameObject()->name().rfind("awardItem", 0) == 0 && c->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(ChallengeEntryTest, TheMarkerAndTheTriesLineFollowTheCounts) {
    struct Case {
        int32_t freeNum, extraNum, shareNum;
        bool share, video;
        const char* text;
    };
    // The number shows free and extra tries but not the share, so {0, 0, 1} reads 0/3. The share
    // marker appears only when free and extra are both used up, which is why the first row has a
    // share and no marker; the video marker needs all three at 0.
    const Case cases[] = {{3, 0, 1, false, false, "今日免费：3/3"},
                          {0, 2, 0, false, false, "今日免费：2/3"},
                          {0, 0, 1, true, false, "今日免费：0/3"},
                          {0, 0, 0, false, true, "今日免费：0/3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tries(c.freeNum, c.extraNum, c.shareNum);
        engine::GameObject* dialog = Open("ChallengeDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextAt(dialog, "bg/txtFreeNum"), c.text);
        EXPECT_EQ(ShownAt(dialog, "bg/btnEnter/objShare"), c.share);
        EXPECT_EQ(ShownAt(dialog, "bg/btnEnter/objVideo"), c.video);
        dialog->GetComponent<ChallengeDialog>()->hide();
        // Lets the hidden dialog go through a frame before the next case opens it with new counts.
        Frame();
    }
}

TEST(ChallengeAwardPlace, OneToFourAwardsSitAtTheirPlaces) {
    const std::vector<engine::Vec3> list{{-170, 60, 0}, {164, 66, 0}, {-90, -109, 0}, {93, -106, 0}};
    struct Case {
        int i, n;
        engine::Vec3 at;
    };
    // One award sits in the centre and two at 108 to each side. With three, the first two take
    // their list places and the third keeps its height of -109 but moves to x 0. Four use the list
    // as it is.
    const Case cases[] = {{0, 1, {0, 0, 0}},     {0, 2, {-108, 0, 0}}, {1, 2, {108, 0, 0}},
                          {0, 3, {-170, 60, 0}}, {1, 3, {164, 66, 0}}, {2, 3, {0, -109, 0}},
                          {0, 4, {-170, 60, 0}}, {1, 4, {164, 66, 0}}, {2, 4, {-90, -109, 0}},
                          {3, 4, {93, -106, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " of " << c.n);
        const engine::Vec3 at = ChallengeDialog::AwardPosition(c.i, c.n, list);
        EXPECT_FLOAT_EQ(at.x, c.at.x);
        EXPECT_FLOAT_EQ(at.y, c.at.y);
    }
    // Past the list (a longer theme than the dialog places) reads nothing beyond it.
    const engine::Vec3 past = ChallengeDialog::AwardPosition(4, 5, list);
    EXPECT_FLOAT_EQ(past.x, 0.f);
}

// The theme has five awards while the dialog has four places, so the fifth gets no cell. The table
// has to be replaced and themeID set before the dialog opens.
TEST_F(ChallengeEntryTest, AThemeOfFiveAwardsPlacesFourAfterAFifthOfASecond) {
    Table("challengeAward",
          R"({"challengeAward": {"3": {"awardId": 3, "name": "t", "param": [104, 204, 304, 404, 603],
        "speDays": [], "isLoop": 1, "lookSuit": 2, "lookSuitParam": 2, "lookAction": 0}}})");
    Day().themeID = 3;
    engine::GameObject* dialog = Open("ChallengeDialog");
    ASSERT_NE(dialog, nullptr);
    // Cells are made by a delayed step, so none exist right after opening.
    EXPECT_EQ(AwardCells(dialog), 0);
    Frames(15);
    EXPECT_EQ(AwardCells(dialog), 4);
    std::vector<engine::Vec2> at;
    for (auto* c : Find(dialog, "bg")->transform().children())
        if (c->gameObject()->name().rfind("awardItem", 0) == 0)
            at.push_back(c->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition());
    // This list also takes in inactive cells, so it shows that no spare fifth one lies hidden.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[0], engine::Vec2(-170, 60));
    EXPECT_EQ(at[3], engine::Vec2(93, -106));
    EXPECT_EQ(TextAt(dialog, "bg/txtAwardTip"), "完成今日挑战，可获得主题任一部件");
    // Shown again (reopened by name): the cells are replaced, not added.
    Open("ChallengeDialog");
    Frames(15);
    EXPECT_EQ(AwardCells(dialog), 4);
}

// The rules panel opened over the award cells is drawn after them, so they do not cover its text.
TEST_F(ChallengeEntryTest, TheRulesPanelIsDrawnOverTheAwardCells) {
    engine::GameObject* dialog = Open("ChallengeDialog");
    ASSERT_NE(dialog, nullptr);
    Frames(15);
    // Without a cell the loop below would compare nothing and pass.
    ASSERT_GT(AwardCells(dialog), 0);
    Click(dialog, "bg/btnHelp");
    engine::GameObject* help = Find(dialog, "bg/help");
    ASSERT_TRUE(help->activeInHierarchy());
    for (auto* c : Find(dialog, "bg")->transform().children())
        if (c->gameObject()->name().rfind("awardItem", 0) == 0)
            EXPECT_LT(c->GetSiblingIndex(), help->transform().GetSiblingIndex());
}

// Entering spends one free try, 3 to 2, and counts one challenge. The frames run past the dialog's
// delayed steps, and exactly one scene load may result.
TEST_F(ChallengeEntryTest, AFreeTryEntersTheDayKindAndTheLateStepsOfTheGoneDialogDoNothing) {
    Tries(3, 0, 0);
    engine::GameObject* dialog = Open("ChallengeDialog");
    Click(dialog, "bg/btnEnter");
    EXPECT_EQ(Day().freeNum, 2);
    EXPECT_EQ(Day().challengeNum, 1);
    Frames(60);  // the delayed award and guide steps of the destroyed dialog do nothing
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(manager->dialog->transform().Find("ChallengeDialog"), nullptr);
    EXPECT_TRUE(GameDataMng::Ins().IsChallengeMode());
}

TEST_F(ChallengeEntryTest, TheFruitKindIsNamedAndLoadsTheFruitScene) {
    Tries(0, 1, 0);
    // cType 2 selects the fruit challenge, which changes both the title and the scene; the try is
    // paid from extraNum because no free one is left.
    Day().cType = 2;
    engine::GameObject* dialog = Open("ChallengeDialog");
    EXPECT_EQ(TextAt(dialog, "bg/txtName"), "鹅鹅吃水果");
    Click(dialog, "bg/btnEnter");
    EXPECT_EQ(Day().extraNum, 0);
    Frames(3);
    EXPECT_EQ(loads, std::vector<std::string>{"EatSheepGame"});
}

// With free and extra tries at 0 the share is used next, without asking for a video.
TEST_F(ChallengeEntryTest, AShareTrySpendsTheShare) {
    Tries(0, 0, 1);
    Click(Open("ChallengeDialog"), "bg/btnEnter");
    EXPECT_EQ(Day().shareNum, 0);
    EXPECT_EQ(videoRequests, 0);
    Frames(3);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(ChallengeEntryTest, AVideoEntersWithoutSpendingAndEveryAnswerLiftsThePause) {
    // The failed answer comes first on purpose: loads is not cleared between rounds, so it must
    // still be empty then and hold one entry after the success.
    for (bool success : {false, true}) {
        SCOPED_TRACE(success);
        Tries(0, 0, 0);
        engine::GameObject* dialog = Open("ChallengeDialog");
        Click(dialog, "bg/btnEnter");
        EXPECT_TRUE(GameDataMng::Ins().IsPause());
        AnswerVideo(success);
        Frames(3);
        EXPECT_FALSE(GameDataMng::Ins().IsPause());
        // Unlike a free try, entering by video leaves challengeNum unchanged.
        EXPECT_EQ(Day().challengeNum, 0);
        EXPECT_EQ(loads.size(), success ? 1u : 0u);
        EXPECT_EQ(ShownAt(manager->dialog.get(), "ChallengeDialog"), !success);
        // Only a failed video leaves the dialog open. After a success it is gone, and the pointer
        // must not be used.
        if (!success) dialog->GetComponent<ChallengeDialog>()->hide();
        Frame();
    }
    // Covers both rounds, so only the successful video counts towards the day task.
    EXPECT_EQ(UserModel::Ins().GetDayTaskNum(game::DayTaskType::videoSuccess), 1);
}

// Activating the dialog again must read the counts anew; otherwise it would still offer a video
// although a try was added while it was hidden.
TEST_F(ChallengeEntryTest, ComingBackFromTheShopShowsTheTriesBoughtThere) {
    Tries(0, 0, 0);
    engine::GameObject* dialog = Open("ChallengeDialog");
    ASSERT_TRUE(ShownAt(dialog, "bg/btnEnter/objVideo"));
    dialog->SetActive(false);
    Day().extraNum = 1;
    dialog->SetActive(true);
    EXPECT_FALSE(ShownAt(dialog, "bg/btnEnter/objVideo"));
    EXPECT_EQ(TextAt(dialog, "bg/txtFreeNum"), "今日免费：1/3");
}

// A nonzero successIdx marks the day as won, which outweighs the two free tries still left.
TEST_F(ChallengeEntryTest, AWonDayHidesTheEnterButtonAndTheTries) {
    Tries(2, 0, 0);
    Day().successIdx = 1;
    engine::GameObject* dialog = Open("ChallengeDialog");
    EXPECT_TRUE(ShownAt(dialog, "bg/objPass"));
    EXPECT_FALSE(ShownAt(dialog, "bg/btnEnter"));
    EXPECT_EQ(TextAt(dialog, "bg/txtFreeNum"), "");
    // Activation refreshes the tries line, so it is run again to check that the refresh does not
    // bring the text back on a won day.
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_EQ(TextAt(dialog, "bg/txtFreeNum"), "");
}

}  // namespace
