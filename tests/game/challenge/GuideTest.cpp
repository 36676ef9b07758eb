/*
 * Drives the challenge guide from level unlock to its last step, with the real interface templates
 * loaded from the source tree. A test sets the player's level, starts the game, adds a manager
 * component under the canvas and calls Init, which takes the step from local storage. Show then
 * requests a step and Click raises the mask's click event, as the overlay would on a touch. The
 * manager's own step moves on when a text is shown, while the stored step follows when that text
 * is closed, so the two differ while an overlay is open.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ChallengeFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/view/UIRootBuilder.h"

using engine::Json;

namespace {

// Texts of steps 1, 2 and 3, compared character by character with the overlay. Their length
// matters too: the first has 13 characters and is shown at size 33, the third has 21 and drops to
// 26.
const std::string kText1 = "每日挑战开启了，快去看看吧";
const std::string kText2 = "点击入口按钮查看挑战内容和奖励";
const std::string kText3 = "每日有三次免费挑战机会，准备好就挑战试试！";

// The interface root with the shipped templates, a guide manager on the canvas and a button to point at.
class GuideTest : public ChallengeTest {
protected:
    // The asset root is switched before the interface is built, so that whatever the builder loads
    // comes from the content folder. The button needs a size and an offset of its own, since the
    // finger and bubble positions are checked against it.
    void SetUp() override {
        ChallengeTest::SetUp();
        engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_SOURCE_DIR) / "content");
        game::UIRootBuilder::Build();
        canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        auto* btn = engine::GameObject::Create("btnEnter", canvas);
        auto* rect = engine::ui::RectTransform::Of(btn);
        rect->setSizeDelta({200.f, 80.f});
        rect->setAnchoredPosition({0.f, -300.f});
        button = btn;
        Frame();
    }
    // The asset root is static and outlives the test. Without this reset, later tests in the same
    // process would keep the content folder, or the non-existent one set by the missing template
    // test.
    void TearDown() override {
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        ChallengeTest::TearDown();
    }
    game::ChallengeGuideMng* NewManager() {
        auto* obj = engine::GameObject::Create("ChallengeGuideMng", canvas);
        engine::ui::RectTransform::Of(obj);
        return obj->AddComponent<game::ChallengeGuideMng>();
    }
    // Shows a step and lets the overlay load.
    void Show(game::ChallengeGuideMng* mng, int step, bool isForce) {
        mng->UpdateGuide(step, &button->transform(), isForce);
        Frames(3);
    }
    std::string Text(game::ChallengeGuideMng* mng) {
        auto* ui = mng->GuideUI();
        return ui && ui->txtGuide ? ui->txtGuide->text() : std::string("<none>");
    }
    // Needs a live overlay, as GuideUI() is dereferenced unchecked. The position stays at the
    // origin, because the inHole flag passed along already says whether the target was hit.
    void Click(game::ChallengeGuideMng* mng, bool inHole) { mng->GuideUI()->mask->OnInputClick.Invoke({0.f, 0.f}, inHole); }
    // Reads the persisted step, with 0 for none stored. It lags behind mng->Step() until the shown
    // text is closed.
    int32_t StoredStep() { return store().GetData<int32_t>(game::LocalKey::ChallengeGuide, 0); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* button = nullptr;
};

// The same component is initialised twice: the refusal at level 10 must not use up its one
// initialisation, or reaching level 11 would not start the guide.
TEST_F(GuideTest, InitOpensTheChallengeAndReadsTheStoredStep) {
    Player(10);
    Start();
    auto* mng = NewManager();
    mng->Init();
    EXPECT_FALSE(mng->IsGuide());  // level too low
    EXPECT_EQ(um().challengeData(), nullptr);

    um().setLevel(11);
    mng->Init();
    ASSERT_NE(um().challengeData(), nullptr);  // unlocked and saved
    EXPECT_TRUE(StoredRecord("user_challengeData").is_object());
    EXPECT_TRUE(mng->IsGuide());
    EXPECT_EQ(mng->Step(), 1);
    EXPECT_EQ(game::ChallengeGuideMng::Ins(), mng);
}

// Stored steps up to 3 still have a text to show. Step 4 lies past the last text, so the guide
// stays off, and a guideSwitch of 0 keeps it off even for a player with nothing stored.
TEST_F(GuideTest, TheStoredStepDecidesWhetherTheGuideRuns) {
    struct Case {
        int storedStep;  // 0: none stored
        int guideSwitch;
        bool runs;
    } cases[] = {{0, 1, true}, {2, 1, true}, {3, 1, true}, {4, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storedStep << " " << c.guideSwitch);
        SetPublic({{"challengeGuide", c.guideSwitch}});
        Player(11);
        Restart();
        // Row value 0 writes nothing, so that the default for an absent key is tested and not a
        // stored zero.
        if (c.storedStep > 0) store().SetData(game::LocalKey::ChallengeGuide, c.storedStep);
        auto* mng = NewManager();
        mng->Init();
        EXPECT_EQ(mng->IsGuide(), c.runs);
        mng->Init();  // once per component
        engine::Destroy(mng->gameObject());
        Frame();
    }
}

TEST_F(GuideTest, StepsAdvanceThroughTheirTextsAndEndForGood) {
    Player(11);
    Start();
    auto* mng = NewManager();
    mng->Init();

    Show(mng, 1, false);
    EXPECT_EQ(Text(mng), kText1);
    EXPECT_EQ(mng->GuideUI()->txtGuide->fontSize(), 33);
    EXPECT_EQ(mng->Step(), 2);
    Click(mng, false);  // not forced: any click closes
    EXPECT_EQ(Text(mng), "");
    EXPECT_EQ(StoredStep(), 2);

    Show(mng, 2, true);
    EXPECT_EQ(Text(mng), kText2);
    Click(mng, false);  // forced: a click outside the hole is ignored
    EXPECT_EQ(Text(mng), kText2);
    EXPECT_EQ(StoredStep(), 2);
    Click(mng, true);
    EXPECT_EQ(StoredStep(), 3);

    Show(mng, 3, false);
    EXPECT_EQ(Text(mng), kText3);
    EXPECT_EQ(mng->GuideUI()->txtGuide->fontSize(), 26);  // 21 characters
    // Cleared by hand first, so that the true read after the click can only come from the guide
    // ending.
    mng->setIsCheckSign(false);
    Click(mng, false);
    EXPECT_EQ(StoredStep(), 4);
    EXPECT_FALSE(mng->IsGuide());
    EXPECT_TRUE(mng->IsCheckSign());
    EXPECT_EQ(mng->GuideUI(), nullptr);
    EXPECT_TRUE(log->Contains("挑战引导结束"));

    Restart();  // the end is kept
    auto* again = NewManager();
    again->Init();
    EXPECT_FALSE(again->IsGuide());
}

// The stored step wins over the requested one: step 1 is asked for, yet the second text appears
// and the manager moves on to 3.
TEST_F(GuideTest, ARestartResumesAtTheStoredStep) {
    Player(11);
    Start();
    store().SetData(game::LocalKey::ChallengeGuide, 2);
    game::DataManager::ResetInstance();  // read back from disk
    auto* mng = NewManager();
    mng->Init();
    Show(mng, 1, false);
    EXPECT_EQ(Text(mng), kText2);
    EXPECT_EQ(mng->Step(), 3);
}

TEST_F(GuideTest, TheFingerPointsAtTheTargetAndTheBubbleSitsAboveIt) {
    Player(11);
    Start();
    auto* mng = NewManager();
    mng->Init();
    Show(mng, 2, true);
    auto* ui = mng->GuideUI();
    ASSERT_NE(ui, nullptr);
    const engine::Vec3 at = button->transform().position();
    const auto corners = engine::ui::RectTransform::Of(button)->GetWorldCorners();
    // Half the button's height in world space, taken from the vertical distance between two
    // corners, so any canvas scaling is included. The bubble is expected at centre plus half,
    // which is the button's top edge.
    const float half = (corners[1].y - corners[0].y) * 0.5f;
    EXPECT_NEAR(ui->finger->transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(ui->finger->transform().position().y, at.y, 1e-3f);
    EXPECT_NEAR(ui->objDlg->transform().position().y, at.y + half, 1e-3f);
    EXPECT_TRUE(ui->mask->gameObject()->activeSelf());
    EXPECT_EQ(ui->mask->_target.get(), engine::ui::RectTransform::Of(button));

    Click(mng, true);
    EXPECT_FALSE(ui->mask->gameObject()->activeSelf());
    EXPECT_EQ(ui->finger->transform().localPosition(), game::ChallengeGuideUI::kHidden);
}

TEST_F(GuideTest, AMissingTemplateShowsNothingAndKeepsTheStep) {
    Player(11);
    Start();
    // Switched after Start, so the game itself comes up normally and just the overlay's template
    // cannot be found. The step must stay at 1, otherwise a failed load would skip a text the
    // player has not seen.
    engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_BINARY_DIR) / "no-such-assets");
    auto* mng = NewManager();
    mng->Init();
    Show(mng, 1, false);
    EXPECT_EQ(mng->GuideUI(), nullptr);
    EXPECT_EQ(mng->Step(), 1);
}

TEST_F(GuideTest, AStepAskedForPastTheLastTextIsIgnored) {
    Player(11);
    Start();
    store().SetData(game::LocalKey::ChallengeGuide, 3);
    auto* mng = NewManager();
    mng->Init();
    Show(mng, 3, false);
    EXPECT_EQ(mng->Step(), 4);
    Show(mng, 3, false);  // shown again before it was closed: no fourth text
    EXPECT_EQ(Text(mng), kText3);
    EXPECT_EQ(mng->Step(), 4);
}

}  // namespace
