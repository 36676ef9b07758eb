/*
 * Plays the dialogs of the daily challenge: pause, failure, success and the ball that follows it.
 * Each test sets the day's remaining tries, opens a dialog, clicks its buttons and answers video
 * requests where one is made. Results are read from the user data, the reported events and the
 * dialogs still alive. A replay is paid for by a free or extra try first, then a share, then a
 * video, and whether it breaks the streak depends on which dialog it came from.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "engine/input/Input.h"
#include "game/level/data/PlayMode.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/levelui/dialog/ShakeBallDialog.h"

namespace {

using game::GameDataMng;
using game::UserModel;

// The daily challenge open, played in challenge mode, with the day's tries set by each test.
class ChallengeDialogTest : public leveluitest::LevelUiTest {
protected:
    // The level is raised before the unlock, and the unlock must produce the day's data, since
    // Tries and Day use it without a check. The streak starts at 4 so that a reset to 0 can be
    // told from one left alone.
    void SetUp() override {
        LevelUiTest::SetUp();
        UserModel::Ins().setLevel(11);  // past the shipped opening level 10
        UserModel::Ins().ChallengeUnlock();
        ASSERT_NE(UserModel::Ins().challengeDayData(), nullptr);
        GameDataMng::Ins().setPlayMode(game::PlayMode::Challenge);
        UserModel::Ins().challengeData()->successNum = 4;
    }
    // Writes the counts straight into the user data; tests call it before opening the dialog that
    // shows them.
    void Tries(int32_t freeNum, int32_t extraNum, int32_t shareNum) {
        auto* day = UserModel::Ins().challengeDayData();
        day->freeNum = freeNum;
        day->extraNum = extraNum;
        day->shareNum = shareNum;
    }
    game::DailyChallengeDayVo& Day() { return *UserModel::Ins().challengeDayData(); }
};

TEST_F(ChallengeDialogTest, ThePauseShowsTheTriesAndTheMarkOfTheNextReplay) {
    struct Case {
        int32_t freeNum, extraNum, shareNum;
        bool share, video;
        const char* text;
    };
    // Shipped tuning: challengeNum 3.
    const Case cases[] = {{2, 0, 1, false, false, "今日免费2/3次"},
                          {0, 1, 0, false, false, "今日免费1/3次"},
                          {0, 0, 1, true, false, "今日免费0/3次"},
                          {0, 0, 0, false, true, "今日免费0/3次"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tries(c.freeNum, c.extraNum, c.shareNum);
        engine::GameObject* dialog = Open("ChallengeSetDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(GameDataMng::Ins().IsPause());
        EXPECT_EQ(TextAt(dialog, "bg/txtFreeNum"), c.text);
        EXPECT_EQ(ShownAt(dialog, "bg/btnReplay/share"), c.share);
        EXPECT_EQ(ShownAt(dialog, "bg/btnReplay/video"), c.video);
        Click(dialog, "bg/btnContinue");
        EXPECT_FALSE(GameDataMng::Ins().IsPause());
        // Lets the closed dialog finish before the next case opens the same one again.
        Frame();
    }
}

TEST_F(ChallengeDialogTest, ARestartByVideoSpendsNoTryAndBreaksTheStreak) {
    // No tries and no shares, so a video is the only way left to replay.
    Tries(0, 0, 0);
    engine::GameObject* dialog = Open("ChallengeSetDialog");
    Click(dialog, "bg/btnReplay");
    ASSERT_EQ(videoRequests, 1);
    AnswerVideo(true);
    Frames(3);
    // The video pays for this run directly: the sum stays 0, so no try is added and left over.
    EXPECT_EQ(Day().freeNum + Day().extraNum, 0);
    EXPECT_EQ(UserModel::Ins().challengeData()->successNum, 0);
    EXPECT_EQ(Count(events, "add_challengeTimes"), 1);
    EXPECT_EQ(Count(events, "challenge_lose"), 1);
}

TEST_F(ChallengeDialogTest, AShareReplaySpendsOneShareAndAFreeReplayOneTry) {
    Tries(0, 0, 2);
    engine::GameObject* dialog = Open("ChallengeSetDialog");
    Click(dialog, "bg/btnReplay");
    Frames(3);
    EXPECT_EQ(videoRequests, 0);
    EXPECT_EQ(Day().shareNum, 1);
    EXPECT_EQ(Count(events, "add_challengeTimes"), 1);

    // The second half goes on in the same test, so the event count still holds the 1 from the
    // share replay and must not rise.
    Tries(2, 0, 0);
    dialog = Open("ChallengeSetDialog");
    Click(dialog, "bg/btnReplay");
    Frames(3);
    EXPECT_EQ(Day().freeNum, 1);
    EXPECT_EQ(Count(events, "add_challengeTimes"), 1) << "a free try is no extra try";
}

TEST_F(ChallengeDialogTest, RestartingTheFruitGuideLevelReportsNoLossButBreaksTheStreak) {
    Day().cType = 2;
    ASSERT_TRUE(GameDataMng::Ins().IsChallengeSheep());
    // With no level handler set, the mode counts as being on its guide level, where a restart
    // sends no loss event although the streak still falls to 0.
    game::EatModeSeam::Instance().levelHandler = nullptr;  // the guide level
    Tries(1, 0, 0);
    engine::GameObject* dialog = Open("ChallengeSetDialog");
    Click(dialog, "bg/btnReplay");
    Frames(3);
    EXPECT_EQ(Count(events, "challenge_lose"), 0);
    EXPECT_EQ(UserModel::Ins().challengeData()->successNum, 0);
}

TEST_F(ChallengeDialogTest, HomeReportsTheLossAndLeaves) {
    Tries(1, 0, 0);
    engine::GameObject* dialog = Open("ChallengeSetDialog");
    Click(dialog, "bg/btnHome");
    Frames(2);
    EXPECT_EQ(Count(events, "challenge_lose"), 1);
    EXPECT_EQ(loads.back(), "Home");
}

TEST_F(ChallengeDialogTest, TheFailDialogRestartsTheRunWithoutALoss) {
    Tries(0, 0, 0);
    engine::GameObject* dialog = Open("FailDialog");
    EXPECT_FALSE(ShownAt(dialog, "bg/btnRestart"));
    EXPECT_TRUE(ShownAt(dialog, "bg/challengeUI"));
    EXPECT_TRUE(ShownAt(dialog, "bg/challengeUI/btnReset/video"));
    EXPECT_FALSE(ShownAt(dialog, "bg/challengeUI/btnReset/share"));
    // Held as a reference because the dialog may be destroyed by the clicks below, and its
    // survival is what is being checked.
    engine::Ref<engine::GameObject> ref(dialog);
    Click(dialog, "bg/challengeUI/btnReset");
    AnswerVideo(false);
    EXPECT_TRUE(engine::Alive(ref)) << "a failed video leaves the dialog open";
    // After the refused video the same button must be able to ask again.
    Click(dialog, "bg/challengeUI/btnReset");
    AnswerVideo(true);
    Frames(3);
    EXPECT_FALSE(engine::Alive(ref));
    EXPECT_EQ(Count(events, "challenge_lose"), 0);
    // Unlike a restart from the pause dialog, this one keeps the 4 set at the start.
    EXPECT_EQ(UserModel::Ins().challengeData()->successNum, 4) << "the streak stands";
}

TEST_F(ChallengeDialogTest, TheSuccessDialogLeadsToTheBallWhichRevealsTheAwardHoweverItCloses) {
    Day().successIdx = 2;
    Day().awardID = 7;
    engine::GameObject* suc = Open("ChallengeSucDialog");
    // The first text shows the day's success index, the second the streak of 4 from the set-up.
    EXPECT_EQ(TextAt(suc, "bg/objSuccess/txtSuc"), "2");
    EXPECT_EQ(TextAt(suc, "bg/objSuccess/txtSuc2"), "4");
    EXPECT_FALSE(ShownAt(suc, "bg/btnBackHome"));
    // One second is too early for the home button: motion and waiting take 1.8 s, and the 140
    // frames in all are about 2.3 s.
    Frames(60);
    EXPECT_FALSE(ShownAt(suc, "bg/btnBackHome"));
    Frames(80);  // 0.5 s + 0.3 s of motion, then one second
    EXPECT_TRUE(ShownAt(suc, "bg/btnBackHome"));
    engine::GameObject* ball = Find(manager->dialog.get(), "ShakeBallDialog");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(TextAt(ball, "bg/txtTime"), "7");

    // Left alone it counts down seven ticks and closes; the reveal is asked for with the day's award.
    engine::Ref<engine::GameObject> ballRef(ball);
    // 6.5 seconds take the display from 7 down to 1 with the dialog still open; the next 40 frames
    // carry it past the seventh tick.
    Frames(60 * 6 + 30);
    EXPECT_TRUE(engine::Alive(ballRef));
    EXPECT_EQ(TextAt(ball, "bg/txtTime"), "1");
    // Cleared so that a load message found below can only come from the reveal.
    log->Clear();
    Frames(40);
    EXPECT_FALSE(engine::Alive(ballRef));
    // The reveal is asked for; its view belongs to the out-of-level screens and may not be shipped yet.
    EXPECT_TRUE(Find(manager->dialog.get(), "SlotAwardDialog") ||
                log->Contains("加载预制体失败: SlotAwardDialog, 状态: Failed"));
}

TEST_F(ChallengeDialogTest, HoldingTheBallThreeSecondsClosesItLettingGoSendsItBack) {
    engine::GameObject* ball = Open("ShakeBallDialog");
    engine::Ref<engine::GameObject> ref(ball);
    engine::GameObject* obj = Find(ball, "bg/ball");
    const engine::Vec3 start = obj->transform().localPosition();

    engine::Input::SetPointer({600.f, 900.f}, true);
    // Half a second of holding, far below the three that close the dialog.
    Frames(30);
    EXPECT_NE(obj->transform().localPosition(), start) << "the ball follows the pointer";
    engine::Input::SetPointer({600.f, 900.f}, false);
    Frames(40);
    EXPECT_LT(glm::length(obj->transform().localPosition() - start), 0.01f) << "back at its start in 0.5 s";

    engine::Input::SetPointer({300.f, 700.f}, true);
    // 170 frames are about 2.8 s, and 20 more pass the three seconds. The earlier hold of 30
    // frames must not count: added to these 170 it would already exceed 180. The whole test takes
    // about 4.3 s, so the countdown of seven can't be what closes the ball.
    Frames(170);
    EXPECT_TRUE(engine::Alive(ref));
    Frames(20);
    EXPECT_FALSE(engine::Alive(ref)) << "a hold of three seconds ends it";
    // The pointer state is set through static calls, so it is released here rather than left
    // pressed.
    engine::Input::SetPointer({300.f, 700.f}, false);
}

}  // namespace
