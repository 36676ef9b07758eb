/*
 * Opens the prop dialog for a given prop and drives it through clicks and simulated video answers.
 * The use button has two routes: a held ticket is spent at once, while without one a video is
 * requested and AnswerVideo settles it later. Both routes end in one SelectUseProp event, which
 * the tests count next to the analytics events recorded by the fixture. GameDataMng's pause flag
 * and UserModel's items are the shared state the dialog changes, so each outcome is checked there
 * as well as on screen.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "game/levelui/dialog/NoAdUI.h"
#include "game/levelui/dialog/PropDialog.h"

namespace {

using game::GameDataMng;
using game::PropDialog;
using game::PropType;
using game::UserModel;

class PropDialogTest : public leveluitest::LevelUiTest {
protected:
    // The no-ad ticket of the shipped award table (the item of the first award row of type 9).
    int32_t Ticket() const { return game::NoAdUI::TicketId(); }
};

// Each prop shows its own title, picture, description and placement: the lists are read at the prop's
// position, so the last prop (TurnOut, position 3) reads the last entries instead of past the end.
TEST_F(PropDialogTest, EachPropShowsItsOwnTexts) {
    struct Case {
        PropType prop;
        int position;
        const char* desc;
        const char* placement;
    };
    // Shipped tuning: moveNum 3, refreshNum 5, turnNum 3.
    const Case cases[] = {{PropType::Remove, 1, "挪走指定的3只鹅鹅", "挪走"},
                          {PropType::Shuffle, 2, "随机5只鹅鹅调转方向", "刷新"},
                          {PropType::TurnOut, 3, "选择3只鹅鹅转换方向", "转向"}};
    // Each pass must leave the level unpaused, or the next pass's pause check would prove nothing;
    // closing the dialog at the end of the pass does that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        auto* dialog = OpenView<PropDialog>("PropDialog", c.prop);
        ASSERT_NE(dialog, nullptr);
        engine::GameObject* root = dialog->gameObject();
        EXPECT_EQ(TextAt(root, "bg/txtDesc"), c.desc);
        EXPECT_EQ(dialog->propName, c.placement);
        // Positions count from 1 but children from 0. For TurnOut (position 3) child 2 must be the
        // one active picture, and children 0 and 1 must be off.
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(Find(root, "bg/imgTitles")->transform().GetChild(p - 1)->gameObject()->activeSelf(), p == c.position);
            EXPECT_EQ(Find(root, "bg/imgMovables")->transform().GetChild(p - 1)->gameObject()->activeSelf(), p == c.position);
        }
        EXPECT_TRUE(GameDataMng::Ins().IsPause()) << "the dialog pauses the level";
        Click(root, "bg/btnClose");
        Frame();
        EXPECT_FALSE(GameDataMng::Ins().IsPause()) << "closing lifts the pause";
        EXPECT_EQ(events.back(), "use_props");
        EXPECT_EQ(eventParams.back()["type"], c.placement);
        EXPECT_EQ(eventParams.back()["is_close"], true);
    }
}

TEST_F(PropDialogTest, ATicketBuysThePropWithoutAVideo) {
    ASSERT_GT(Ticket(), 0);
    // Two tickets rather than one, so that a remainder of 1 tells a single spend from none (2) or
    // a double one (0).
    UserModel::Ins().AddTypeAward(9, Ticket(), 2);
    int& selected = Listen("SelectUseProp");
    auto* dialog = OpenView<PropDialog>("PropDialog", PropType::Shuffle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ShownAt(dialog->gameObject(), "bg/btnVideo/ticket"));
    EXPECT_FALSE(ShownAt(dialog->gameObject(), "bg/btnVideo/video"));
    // The dialog is destroyed by the time of the last check, so a Ref is taken before the click;
    // the raw pointer could not be asked whether its object still lives.
    engine::Ref<engine::GameObject> obj(dialog->gameObject());
    Click(obj.get(), "bg/btnVideo");
    EXPECT_EQ(UserModel::Ins().getItem(Ticket()), 1) << "exactly one ticket spent";
    EXPECT_EQ(videoRequests, 0);
    EXPECT_EQ(selected, 1);
    Frame();
    EXPECT_FALSE(engine::Alive(obj));
}

TEST_F(PropDialogTest, AVideoGrantsOnceOnSuccessAndNothingOnFailure) {
    int& selected = Listen("SelectUseProp");
    auto* dialog = OpenView<PropDialog>("PropDialog", PropType::TurnOut);
    engine::Ref<engine::GameObject> obj(dialog->gameObject());
    EXPECT_TRUE(ShownAt(obj.get(), "bg/btnVideo/video"));

    Click(obj.get(), "bg/btnVideo");
    EXPECT_EQ(videoRequests, 1);
    EXPECT_EQ(Count(events, "ad_request"), 1);
    AnswerVideo(false);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(engine::Alive(obj)) << "a failed video leaves the dialog open";
    EXPECT_TRUE(GameDataMng::Ins().IsPause()) << "and the level paused behind it";

    Click(obj.get(), "bg/btnVideo");
    AnswerVideo(true);
    AnswerVideo(true);  // a second answer to the same video
    // These counts cover both attempts: the failed video and the repeated answer must add no
    // further grant or report.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(Count(events, "ad_Click"), 1);
    EXPECT_EQ(Count(events, "use_props"), 1);
    EXPECT_FALSE(engine::Alive(obj));
}

TEST_F(PropDialogTest, ADialogGoneBeforeItsVideoAnswersGrantsNothing) {
    int& selected = Listen("SelectUseProp");
    auto* dialog = OpenView<PropDialog>("PropDialog", PropType::Remove);
    engine::Ref<engine::GameObject> obj(dialog->gameObject());
    Click(obj.get(), "bg/btnVideo");
    // Hidden while its video is still pending; the answer below then arrives for a dialog that no
    // longer exists.
    dialog->hide();
    Frame();
    ASSERT_FALSE(engine::Alive(obj));
    AnswerVideo(true);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(GameDataMng::Ins().CurPropType(), PropType::None);
    EXPECT_FALSE(GameDataMng::Ins().IsPause());
}

}  // namespace
