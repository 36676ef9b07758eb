/*
 * Builds the in-level HUD from its template and steers it mostly by named events, then checks what
 * is shown, written and counted. StartHud sets the play mode, instantiates the HUD and runs frames
 * until its later pieces are in; WaitFor does the same for pieces loaded on demand. Both work on
 * the shared root pointer, so StartHud comes first in each test. Durations are checked by counting
 * frames, with about 60 to the second.
 */
#include <gtest/gtest.h>

#include "LevelUiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/level/data/PlayMode.h"
#include "game/levelui/common/HintHand.h"
#include "game/levelui/hud/ComboUI.h"
#include "game/levelui/hud/DeadTipUI.h"
#include "game/levelui/hud/GameScene.h"
#include "game/levelui/hud/MechanismTip.h"

namespace {

using game::EventMng;
using game::GameDataMng;
using game::GameScene;

class HudTest : public leveluitest::LevelUiTest {
  protected:
    GameScene* StartHud(game::PlayMode mode = game::PlayMode::Normal) {
        // The mode is set before the HUD is made, because the bar loaded under top/bar depends on
        // it: NormalModeUI or ChallengeModeUI.
        GameDataMng::Ins().setPlayMode(mode);
        root = Make("GameScene");
        Frames(15);  // the widgets and the top bar load on later frames
        return root ? root->GetComponent<GameScene>() : nullptr;
    }
    // Runs frames until the loaded piece is there (at most n); none when it never comes.
    engine::GameObject* WaitFor(const std::string& path, int n = 20) {
        // Looks before each frame, so a piece that is already there costs no frame.
        for (int i = 0; i < n; ++i) {
            if (engine::GameObject* o = Find(root, path)) return o;
            Frame();
        }
        // One last look covers a piece that arrived during the final frame; with n = 20 that makes
        // 21 looks.
        return Find(root, path);
    }
    engine::GameObject* root = nullptr;
};

TEST_F(HudTest, TheHudLoadsItsWidgetsHiddenTheMainBarAndWarmsTheWinRows) {
    GameScene* hud = StartHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->comboUI);
    ASSERT_TRUE(hud->deadTipUI);
    // The widgets' own active flags are read here, so a hidden parent could not make this pass by
    // itself.
    EXPECT_FALSE(hud->comboUI->gameObject()->activeSelf());
    EXPECT_FALSE(hud->deadTipUI->gameObject()->activeSelf());
    EXPECT_NE(Find(root, "top/bar/NormalModeUI(Clone)"), nullptr);
    EXPECT_FALSE(ShownAt(root, "gm"));
    EXPECT_EQ(pool->IdleCount("WinRankItem"), 10u);
}

TEST_F(HudTest, TheZoomHintShowsOnTheFirstChallengeLevelOnly) {
    StartHud(game::PlayMode::Challenge);
    EXPECT_NE(Find(root, "top/bar/ChallengeModeUI(Clone)"), nullptr);
    EXPECT_NE(Find(root, "ZoomGuideUI(Clone)"), nullptr);
    EXPECT_EQ(game::DataManager::Instance().GetData<int>(game::LocalKey::ChallengeZoomGuide, 0), 1);
    Click(root, "ZoomGuideUI(Clone)/bg/btnOk");
    Frame();
    EXPECT_EQ(Find(root, "ZoomGuideUI(Clone)"), nullptr);

    // The first HUD is removed but the stored flag of 1 is kept, so the second challenge HUD must
    // come up without the hint.
    engine::Destroy(root);
    Frame();
    StartHud(game::PlayMode::Challenge);
    EXPECT_EQ(Find(root, "ZoomGuideUI(Clone)"), nullptr);
}

TEST_F(HudTest, ComboDigitsAndTheDrainingBar) {
    GameScene* hud = StartHud();
    game::ComboUI* combo = hud->comboUI.get();
    struct Case {
        int32_t n;
        const char* d1;
        const char* d2;
        const char* d3;
        bool two, three;
    };
    // The rows sit on both sides of each change in length: 9 to 10 brings in the second digit and
    // 99 to 100 the third. Digits are listed from the left, so 100 is "1", "0", "0".
    const Case cases[] = {{3, "3", nullptr, nullptr, false, false},
                          {9, "9", nullptr, nullptr, false, false},
                          {10, "1", "0", nullptr, true, false},
                          {99, "9", "9", nullptr, true, false},
                          {100, "1", "0", "0", true, true}};
    engine::GameObject* c = combo->gameObject();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.n);
        combo->Play(k.n);
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(TextAt(c, "imgNum1/lbl"), k.d1);
        // Unused digits are null in the table and must not reach the string comparison; for them
        // the active flag below is the whole check.
        if (k.d2) {
            EXPECT_EQ(TextAt(c, "imgNum2/lbl"), k.d2);
        }
        if (k.d3) {
            EXPECT_EQ(TextAt(c, "imgNum3/lbl"), k.d3);
        }
        EXPECT_EQ(Find(c, "imgNum2")->activeSelf(), k.two);
        EXPECT_EQ(Find(c, "imgNum3")->activeSelf(), k.three);
        EXPECT_EQ(combo->sliderCombo->sprite(), "") << "filled bar, no picture";
        EXPECT_EQ(combo->imgNum1->sprite(), "Assets/Res/comboNum/" + std::string(k.d1) + ".png");
        EXPECT_FALSE(Find(c, "imgNum1/lbl")->activeSelf()) << "the shipped digit's picture shows alone";
    }
    // A digit whose picture is missing is read from its label.
    const auto shipped = combo->spNumList;
    combo->spNumList[5] = "Assets/Res/comboNum/none.png";
    combo->Play(5);
    EXPECT_TRUE(Find(c, "imgNum1/lbl")->activeSelf());
    EXPECT_EQ(TextAt(c, "imgNum1/lbl"), "5");
    combo->spNumList = shipped;
    // The shipped combo time is 3 s: the bar drains and hides the counter, paused or not.
    EXPECT_FLOAT_EQ(combo->comboInterval, 3.f);
    // No frame has run since Play(5), so the light still stands at its starting x of 85.
    EXPECT_FLOAT_EQ(combo->transformLight->transform().localPosition().x, 85.f);
    GameDataMng::Ins().setIsPause(true);
    // 90 frames are 1.5 s, half of the 3 s: the bar reads about 0.5 and the light has moved from
    // 85 to about 0. The pause set above must not hold either of them back.
    Frames(90);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_NEAR(combo->sliderCombo->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(combo->transformLight->transform().localPosition().x, 0.f, 4.f);
    // 90 + 95 = 185 frames, a little over 3 s, so the counter has just run out.
    Frames(95);
    EXPECT_FALSE(c->activeSelf());

    // The streak's end (count 0) hides the counter at once.
    combo->Play(4);
    EventMng::dispatchEvent("PlayCombo");
    EXPECT_FALSE(c->activeSelf());
}

TEST_F(HudTest, TheStuckWarningCountsOncePerShowingAndPointsAtTheSecondButton) {
    GameScene* hud = StartHud();
    engine::GameObject* tip = hud->deadTipUI->gameObject();
    // Ending a warning that was never shown must not count as a showing.
    EventMng::dispatchEvent("DeadTip", false);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(GameDataMng::Ins().getPlayReport("stuck_count"), 0);

    EventMng::dispatchEvent("DeadTip", true);
    // The repeated event arrives while the warning is already up, so both the play report and the
    // analytics event stay at 1.
    EventMng::dispatchEvent("DeadTip", true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(GameDataMng::Ins().getPlayReport("stuck_count"), 1);
    EXPECT_EQ(Count(events, "level_stuck"), 1);
    const engine::Vec3 button = Find(root, "btns/btnShuffle")->transform().position();
    const engine::Vec3 finger = hud->deadTipUI->finger->transform().localPosition();
    // The button's world position is brought into the local space of the tip's parent and raised
    // by 30, which gives the coordinates the finger's local position is compared with.
    const engine::Vec3 expected =
        tip->transform().parent()->InverseTransformPoint(button) + engine::Vec3(0, 30, 0);
    EXPECT_NEAR(finger.x, expected.x, 0.5f);
    EXPECT_NEAR(finger.y, expected.y, 0.5f);

    Frames(30);
    EXPECT_NE(hud->deadTipUI->imgTip->transform().localScale().x, 1.f) << "the warning pulses";
    EventMng::dispatchEvent("DeadTip", false);
    EXPECT_FALSE(tip->activeSelf());
    // Hiding in mid-pulse must put the scale back to 1, or the next showing would start from a
    // stretched picture.
    EXPECT_FLOAT_EQ(hud->deadTipUI->imgTip->transform().localScale().x, 1.f);
    // After a hide, the same event starts a new showing and the count goes from 1 to 2.
    EventMng::dispatchEvent("DeadTip", true);
    EXPECT_EQ(GameDataMng::Ins().getPlayReport("stuck_count"), 2);
}

TEST_F(HudTest, ThePropPromptCountsTheGeeseOfTheSelectedProp) {
    StartHud();
    EventMng::dispatchEvent("UseProp", false);
    EXPECT_FALSE(ShownAt(root, "btns"));
    // The prop is chosen before the event is sent, because the prompt's wording follows the
    // current prop.
    GameDataMng::Ins().setCurPropType(game::PropType::TurnOut);
    EventMng::dispatchEvent("MovableTip", true);
    EXPECT_TRUE(ShownAt(root, "movableTip"));
    EXPECT_EQ(TextAt(root, "movableTip/txt"), "请选择第1只鹅鹅翻转朝向");
    GameDataMng::Ins().setCurPropType(game::PropType::Remove);
    // Sent again without hiding first: the prompt that is already open must take the wording of
    // the new prop.
    EventMng::dispatchEvent("MovableTip", true);
    EXPECT_EQ(TextAt(root, "movableTip/txt"), "请选择第1只要移除的鹅鹅");
    EventMng::dispatchEvent("MovableTip", false);
    EventMng::dispatchEvent("UseProp", true);
    EXPECT_FALSE(ShownAt(root, "movableTip"));
    EXPECT_TRUE(ShownAt(root, "btns"));
}

TEST_F(HudTest, TheKindHintSlidesInStaysAndRemovesItself) {
    StartHud();
    EventMng::dispatchEvent("ShowMechanismTip", int32_t{1});
    engine::GameObject* tip = WaitFor("MechanismTip(Clone)");
    ASSERT_NE(tip, nullptr);
    Frame();  // filled once its load has handed it over
    engine::Ref<engine::GameObject> ref(tip);
    EXPECT_EQ(TextAt(tip, "rectTip/txt"), "被撞击或撞击3次后爆炸");
    auto* rect = Find(tip, "rectTip")->GetComponent<engine::ui::RectTransform>();
    // Read before the slide has moved it in, when the strip is still far to the left of its
    // resting x of 0.
    EXPECT_LT(rect->anchoredPosition().x, -300.f);
    Frames(70);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.f);
    EXPECT_FALSE(ShownAt(tip, "finger")) << "only the elephant has a finger";
    // 70 + 130 = 200 frames, about 3.3 s, is still inside the 3.5 s; the 20 frames after it make
    // 220, about 3.7 s, and pass it.
    Frames(130);
    EXPECT_TRUE(engine::Alive(ref));
    Frames(20);
    EXPECT_FALSE(engine::Alive(ref)) << "gone 3.5 s after it was filled";

    // A kind without its mechanism row keeps its text and the hint goes on.
    Table("mechanism", R"({"mechanism": {"2": {"id": 2, "gooseType": 2, "typeValue": 45}}})");
    EventMng::dispatchEvent("ShowMechanismTip", int32_t{1});
    ASSERT_NE(WaitFor("MechanismTip(Clone)"), nullptr);
    Frame();
    EXPECT_EQ(TextAt(root, "MechanismTip(Clone)/rectTip/txt"), "被撞击或撞击$次后爆炸");
}

TEST_F(HudTest, TheDifficultyTipPlaysTheLevelsAnimationOnceAndHides) {
    StartHud();
    // Level 0 has no animation to play, so nothing may load even after ten frames.
    EventMng::dispatchEvent("PlayDifficultyUp", int32_t{0});
    EXPECT_EQ(WaitFor("DifficultyUpTip(Clone)", 10), nullptr);
    EventMng::dispatchEvent("PlayDifficultyUp", int32_t{2});
    engine::GameObject* tip = WaitFor("DifficultyUpTip(Clone)");
    ASSERT_NE(tip, nullptr);
    Frame();
    auto* ske = tip->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(ske->GetCurrent(0));
    EXPECT_EQ(ske->GetCurrent(0)->animation(), "2");
    // A looping track would never finish, and the tip is expected to be hidden once its animation
    // has played.
    EXPECT_FALSE(ske->GetCurrent(0)->loop());
    Frames(110);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(HudTest, TheShadowNoticeShowsPulsesAndHidesAfterFourSeconds) {
    StartHud();
    int& fresh = Listen("ShadowSwitchFresh");
    EventMng::dispatchEvent("ShadowStutterEvt");
    EXPECT_EQ(fresh, 1);
    EXPECT_TRUE(ShownAt(root, "top/shadowTip"));
    Frames(48);
    EXPECT_GT(Find(root, "top/shadowTip")->transform().localScale().x, 1.05f);
    // 48 + 200 = 248 frames, just past the 240 that make four seconds.
    Frames(200);
    EXPECT_FALSE(ShownAt(root, "top/shadowTip"));
}

TEST_F(HudTest, TheIdleHintHandFollowsTheHintedGoose) {
    StartHud();
    EventMng::dispatchEvent("OpsMovableTip", engine::Vec3(1.f, 0.f, 2.f));
    EXPECT_TRUE(ShownAt(root, "opsTip"));
    // The same event without a position is the signal to hide the hand.
    EventMng::dispatchEvent("OpsMovableTip");
    EXPECT_FALSE(ShownAt(root, "opsTip"));
}

// Wherever on the board the hinted goose stands, the hand turns toward the middle of the screen and every
// piece of it stays on the screen.
TEST_F(HudTest, TheIdleHintHandStaysOnTheScreenAtTheBoardsCorners) {
    StartHud();
    engine::GameObject* holder = Find(root, "opsTip");
    ASSERT_NE(holder, nullptr);
    // The holder is shown directly, without the event, because the test places the hand itself
    // through PointAt.
    holder->SetActive(true);
    // Interface points (from the lower left) near the corners of the board and over its middle.
    const engine::Vec2 points[] = {
        {30.f, 320.f}, {720.f, 320.f}, {30.f, 1010.f}, {720.f, 1010.f}, {375.f, 667.f}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        game::HintHand::PointAt(holder, p);
        Frame();
        int pieces = 0;
        // Passing true takes in inactive children too, so a piece hidden at the moment is also
        // held to the screen bounds.
        for (auto* rect : Find(holder, "hand")->GetComponentsInChildren<engine::ui::RectTransform>(true)) {
            // A rect without an image draws nothing and may lie outside the screen.
            if (!rect->gameObject()->GetComponent<engine::ui::Image>()) continue;
            const engine::ui::Rect r = rect->GetScreenRect();
            EXPECT_GE(r.xMin(), 0.f) << rect->gameObject()->name();
            EXPECT_LE(r.xMax(), 750.f) << rect->gameObject()->name();
            EXPECT_GE(r.yMin(), 0.f) << rect->gameObject()->name();
            EXPECT_LE(r.yMax(), 1334.f) << rect->gameObject()->name();
            ++pieces;
        }
        // Guards the loop above: if the images were not found, the bounds checks would pass
        // without testing anything.
        EXPECT_EQ(pieces, 4);
    }
}

TEST_F(HudTest, ThePauseButtonPausesAndOpensTheModesPauseDialog) {
    StartHud();
    Click(root, "btns/btnPause");
    // The click has already run one frame; these give the dialog time to load.
    Frames(3);
    EXPECT_TRUE(GameDataMng::Ins().IsPause());
    EXPECT_NE(Find(manager->dialog.get(), "SetDialog"), nullptr);
}

}  // namespace
