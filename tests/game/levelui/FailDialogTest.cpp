/*
 * Drives the revive dialog and the fail dialog behind it through their buttons, then reads back
 * events, tickets, scene loads and the pause flag. Each test opens its dialog through OpenRevive,
 * which pauses the level first, so a cleared flag later on comes from the dialog's own work. Event
 * counters are registered before the click they measure.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "game/level/movable/MovableType.h"
#include "game/levelui/dialog/MovableFailDialog.h"
#include "game/levelui/dialog/NoAdUI.h"

namespace {

using game::GameDataMng;
using game::MovableType;
using game::UserModel;

class FailDialogTest : public leveluitest::LevelUiTest {
protected:
    // A level failed by a goose: paused behind the revive dialog, as the level flow leaves it.
    engine::GameObject* OpenRevive(MovableType kind = MovableType::Bomb) {
        GameDataMng::Ins().setIsPause(true);
        return Open("MovableFailDialog", kind);
    }
};

TEST_F(FailDialogTest, TheFarmerIsCaughtEveryOtherKindExplodes) {
    struct Case {
        MovableType kind;
        bool farmer;
    };
    for (const auto& c : {Case{MovableType::Farmer, true}, Case{MovableType::Bomb, false}, Case{MovableType::Time, false},
                          Case{MovableType::Rebound, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::GameObject* dialog = OpenRevive(c.kind);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextAt(dialog, "bg/txtTitle"), c.farmer ? "被抓住啦" : "爆炸啦");
        EXPECT_EQ(ShownAt(dialog, "bg/objFarmer"), c.farmer);
        EXPECT_EQ(ShownAt(dialog, "bg/objBomb"), !c.farmer);
        // Each kind's dialog is dismissed and a frame run before the next one opens, so the cases
        // do not overlap.
        dialog->GetComponent<game::MovableFailDialog>()->hide();
        Frame();
    }
}

TEST_F(FailDialogTest, ReviveWithATicketSpendsExactlyOneAndShowsNoVideo) {
    const int32_t ticket = game::NoAdUI::TicketId();
    // Starting from 3, a single spend leaves 2, while a double spend would leave 1 and show up.
    UserModel::Ins().AddTypeAward(9, ticket, 3);
    int& revived = Listen("MovableRevive");
    engine::Ref<engine::GameObject> dialog(OpenRevive());
    EXPECT_TRUE(ShownAt(dialog.get(), "bg/btnRevive/ticket"));
    Click(dialog.get(), "bg/btnRevive");
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(UserModel::Ins().getItem(ticket), 2);
    EXPECT_EQ(videoRequests, 0);
    Frame();
    EXPECT_FALSE(engine::Alive(dialog));
}

TEST_F(FailDialogTest, ReviveByVideoRevivesOnceAndAFailedVideoKeepsTheLevelPausedInItsDialog) {
    int& revived = Listen("MovableRevive");
    engine::Ref<engine::GameObject> dialog(OpenRevive());
    EXPECT_TRUE(ShownAt(dialog.get(), "bg/btnRevive/video"));

    Click(dialog.get(), "bg/btnRevive");
    ASSERT_EQ(videoRequests, 1);
    EXPECT_EQ(Count(events, "ad_request"), 1);
    // A failed answer must leave the dialog usable: it stays open and paused, so the second click
    // below can ask for another video.
    AnswerVideo(false);
    EXPECT_EQ(revived, 0);
    EXPECT_TRUE(engine::Alive(dialog));
    EXPECT_TRUE(GameDataMng::Ins().IsPause());

    Click(dialog.get(), "bg/btnRevive");
    AnswerVideo(true);
    // This second success has no request behind it and must not raise the count from 1 to 2.
    AnswerVideo(true);
    EXPECT_EQ(revived, 1) << "one video, one revive";
    EXPECT_EQ(Count(events, "ad_Click"), 1);
    EXPECT_FALSE(GameDataMng::Ins().IsPause());
    Frame();
    EXPECT_FALSE(engine::Alive(dialog));
}

TEST_F(FailDialogTest, ARevivePendingWhenTheDialogIsGoneRevivesNothing) {
    int& revived = Listen("MovableRevive");
    engine::Ref<engine::GameObject> dialog(OpenRevive());
    Click(dialog.get(), "bg/btnRevive");
    // The dialog goes while its video request is still open, so the success below arrives with
    // nobody left to revive for.
    engine::Destroy(dialog.get());
    Frame();
    AnswerVideo(true);
    EXPECT_EQ(revived, 0);
}

TEST_F(FailDialogTest, ClosingTheReviveLeadsToTheFailDialogWhichReplaysTheMainLevel) {
    engine::Ref<engine::GameObject> revive(OpenRevive());
    Click(revive.get(), "bg/btnClose");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(engine::Alive(revive));
    engine::GameObject* fail = Find(manager->dialog.get(), "FailDialog");
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(ShownAt(fail, "bg/btnRestart"));
    EXPECT_FALSE(ShownAt(fail, "bg/challengeUI"));

    // A nonzero value is set first, so that reading 0 after the restart proves a reset.
    UserModel::Ins().setDeadType(1);
    Click(fail, "bg/btnRestart");
    Frame();
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(UserModel::Ins().deadType(), 0);
}

}  // namespace
