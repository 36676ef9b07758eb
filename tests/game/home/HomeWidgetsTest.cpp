/*
 * Checks the home widgets against the player's level, sign-in state, coins and challenge data. The
 * level label, the button gates and the online award are plain functions run with fixed inputs.
 * The coin counter and the challenge button are built as objects and driven through the UserModel
 * singleton, which the fixture resets around its tests. Changes reach them through the model, an
 * event or a direct call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/home/HomeScene.h"
#include "game/home/figure/ClothFigureShow.h"
#include "game/home/widgets/ChallengeBtnUI.h"
#include "game/home/widgets/CheckLvlOpen.h"
#include "game/home/widgets/GoldUI.h"
#include "game/home/widgets/OnlineAwardUI.h"
#include "game/player/model/UserModel.h"
#include "game/player/sign/SignDataType.h"

using game::LevelOpenType;
using game::UserModel;

// The shipped tables (the challenge opens after level 10, dress-up after 5, daily tasks after 4).
class HomeWidgetsTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The model is a singleton, so a level or coin count from an earlier test would otherwise
        // carry over.
        UserModel::ResetInstance();
        // The folder is taken from the current asset root, so this must run before a test switches
        // the root with PictureRoot.
        const auto dir = engine::AssetManager::root() / game::ConfigManager::ConfigFolder;
        game::ConfigManager::Ins().LoadAllConfig(game::ConfigManager::ReadTextAssets(dir.string()));
    }
    void TearDown() override {
        UserModel::ResetInstance();
        HomeTest::TearDown();
    }
};

TEST(HomeLevelLabel, ReadsTheTutorialAtLevelOneAndTheLevelsPassedAfter) {
    // The label counts passed levels, which is the level minus one: level 5 reads as 4. Level 1
    // would read as 0 and gets the tutorial text instead.
    EXPECT_EQ(game::HomeScene::LevelText(1), "新手引导");
    EXPECT_EQ(game::HomeScene::LevelText(2), "第1关");
    EXPECT_EQ(game::HomeScene::LevelText(5), "第4关");
}

TEST_F(HomeWidgetsTest, LevelGatesShowHideOrLeaveTheirButton) {
    struct Case {
        LevelOpenType tp;
        int level;
        int day;
        int receive;
        // True shows the button, false hides it, and no value leaves it as it is.
        std::optional<bool> shows;
    };
    // The level gates are tried on both sides: dress-up hides at 5 and shows at 6. The sign gate
    // looks at the day and receive: day 8 hides with receive 0 but is left alone with receive 1. A
    // value outside the enum, such as 9, is left alone like none.
    const std::vector<Case> cases = {
        {LevelOpenType::rank, 1, 1, 0, false},        {LevelOpenType::rank, 2, 1, 0, true},
        {LevelOpenType::clothes, 5, 1, 0, false},     {LevelOpenType::clothes, 6, 1, 0, true},
        {LevelOpenType::dayTask, 4, 1, 0, false},     {LevelOpenType::dayTask, 5, 1, 0, true},
        {LevelOpenType::sign, 3, 8, 0, false},        {LevelOpenType::sign, 3, 9, 2, false},
        {LevelOpenType::sign, 3, 8, 1, std::nullopt}, {LevelOpenType::sign, 3, 7, 0, std::nullopt},
        {LevelOpenType::none, 3, 8, 0, std::nullopt}, {static_cast<LevelOpenType>(9), 3, 1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        game::SignDataType sign(c.day);
        sign.receive = c.receive;
        EXPECT_EQ(game::CheckLvlOpen::Shows(c.tp, c.level, sign), c.shows)
            << static_cast<int>(c.tp) << " at level " << c.level << " day " << c.day;
    }
}

TEST(OnlineAward, MinutesRoundHalvesToEvenAndTheStateFollows) {
    // reached and need are in minutes, seconds and needed in seconds. state is 0 while time is
    // short, 1 when the award can be taken and 2 once it has been.
    struct Case {
        float seconds;
        int needed;
        bool taken;
        int reached;
        int need;
        int state;
        float fill;
    };
    // 150 s is 2.5 minutes and rounds to 2, 210 s is 3.5 and rounds to 4, 270 s is 4.5 and rounds
    // to 4. fill is reached over need, so 4 of 5 gives 0.8, and it stops at 1 even when reached is
    // 15. A taken award reports the full 5 minutes although only 2 have passed.
    const std::vector<Case> cases = {
        {150.f, 600, false, 2, 10, 0, 0.2f},
        {210.f, 600, false, 4, 10, 0, 0.4f},
        {270.f, 300, false, 4, 5, 0, 0.8f},
        {300.f, 300, false, 5, 5, 1, 1.f},
        {900.f, 300, false, 15, 5, 1, 1.f},
        {120.f, 300, true, 5, 5, 2, 1.f},
        // Less than a minute configured needs one minute, never zero.
        {0.f, 30, false, 0, 1, 0, 0.f},
        {60.f, 0, false, 1, 1, 1, 1.f},
    };
    for (const auto& c : cases) {
        const auto v = game::OnlineAwardUI::Compute(c.seconds, c.needed, c.taken);
        EXPECT_EQ(v.reached, c.reached) << c.seconds << "/" << c.needed;
        EXPECT_EQ(v.need, c.need) << c.seconds << "/" << c.needed;
        EXPECT_EQ(v.state, c.state) << c.seconds << "/" << c.needed;
        EXPECT_FLOAT_EQ(v.fill, c.fill) << c.seconds << "/" << c.needed;
    }
}

TEST_F(HomeWidgetsTest, TheCoinCounterFollowsTheCoins) {
    UserModel::Ins().setCoin(40);
    auto* obj = engine::GameObject::Create("gold", Canvas());
    // The text is added before activation because the counter writes to it as soon as it wakes.
    obj->SetActive(false);
    auto* text = obj->AddComponent<engine::ui::Text>();
    obj->AddComponent<game::GoldUI>();
    obj->SetActive(true);
    EXPECT_EQ(text->text(), "40");
    UserModel::Ins().setCoin(75);
    // No frame runs after setCoin, so the label must change within the call and not by polling.
    EXPECT_EQ(text->text(), "75");
}

// The challenge button as the home layout has it, on a player of the given level.
class ChallengeBtnTest : public HomeWidgetsTest {
  protected:
    // The level and the unlock are set before the button is built, because it reads them on
    // activation. The children hang under the inactive object and wake together with it.
    game::ChallengeBtnUI* Make(int level) {
        UserModel::Ins().setLevel(level);
        UserModel::Ins().ChallengeUnlock();
        auto* obj = engine::GameObject::Create("challenge", Canvas());
        obj->SetActive(false);
        auto* ui = obj->AddComponent<game::ChallengeBtnUI>();
        ui->skeBtn = obj->AddComponent<engine::SkeletonAnimation>();
        ui->skeBtn->AddAnimation("1", 1.f);
        ui->skeBtn->AddAnimation("2", 1.f);
        ui->btnChallenge = engine::GameObject::Create("btnChallenge", obj);
        ui->btnChallengeUnopen = engine::GameObject::Create("btnChallengeUnopen", obj);
        ui->txtFreeNum = Child<engine::ui::Text>("txtFreeNum", ui->btnChallenge.get());
        ui->txtChallengeLv = Child<engine::ui::Text>("txtChallengeLv", ui->btnChallengeUnopen.get());
        ui->objPass = engine::GameObject::Create("objPass", ui->btnChallenge.get());
        ui->imgAward = Child<engine::ui::Image>("imgAward", ui->btnChallenge.get());
        auto* figure = engine::GameObject::Create("figure", ui->btnChallenge.get());
        figure->AddComponent<engine::SkeletonAnimation>()->AddAnimation("niupigu", 1.f);
        ui->clothFigureShow = figure->AddComponent<game::ClothFigureShow>();
        obj->SetActive(true);
        // One frame lets work that waits for the first update finish before a test looks.
        Frames(1);
        return ui;
    }
    // Both overloads take null as not shown. They read the object's own flag, so a child can count
    // as shown under a hidden parent.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(ChallengeBtnTest, BelowItsLevelTheButtonIsLockedAndNamesTheLevel) {
    // Level 10 is the last locked one; the next test opens the button with 11.
    game::ChallengeBtnUI* ui = Make(10);
    EXPECT_FALSE(ui->isOpen);
    EXPECT_FALSE(Shown(ui->btnChallenge));
    EXPECT_TRUE(Shown(ui->btnChallengeUnopen));
    EXPECT_EQ(ui->txtChallengeLv->text(), "通过第9关解锁");
    EXPECT_EQ(ui->skeBtn->GetCurrent(0)->animation(), "2");
}

TEST_F(ChallengeBtnTest, OpenItCountsTodaysTriesAndMarksAPassedDay) {
    game::ChallengeBtnUI* ui = Make(11);
    ASSERT_TRUE(ui->isOpen);
    EXPECT_EQ(ui->skeBtn->GetCurrent(0)->animation(), "1");
    EXPECT_EQ(ui->txtFreeNum->text(), "今日免费：3/3");
    auto* day = UserModel::Ins().challengeDayData();
    ASSERT_NE(day, nullptr);
    day->freeNum = 2;
    day->extraNum = 1;
    game::EventMng::dispatchEvent(game::EventCode::UpdateChallengeNum);
    // The label adds both kinds of tries, so 2 free and 1 extra still read 3/3. This also shows
    // that the event alone refreshes it.
    EXPECT_EQ(ui->txtFreeNum->text(), "今日免费：3/3");
    day->successIdx = 1;
    // No event is sent for successIdx, so the refresh is called directly.
    ui->UpdateNum();
    EXPECT_TRUE(Shown(ui->objPass));
    EXPECT_EQ(ui->txtFreeNum->text(), "");
}

TEST_F(ChallengeBtnTest, TheThemeShowsAsAFigureAnIconOrNothingWhenItHasNoRow) {
    game::ChallengeBtnUI* ui = Make(11);
    auto* day = UserModel::Ins().challengeDayData();
    ASSERT_NE(day, nullptr);
    struct Case {
        int theme;
        bool figure;
        bool award;
    };
    // 1 dresses the goose, 2 pays challenge coins, 0 (before the first day) and 999 have no row.
    for (const Case& c :
         std::vector<Case>{{1, true, false}, {2, false, true}, {0, false, false}, {999, false, false}}) {
        // One button serves all the rows, so each theme must also undo the one before: 2 has to
        // hide the figure that 1 showed, and 0 the icon of 2.
        day->themeID = c.theme;
        ui->InitChallengeData();
        Frames(3);  // the award icon shows once its picture has loaded
        EXPECT_EQ(Shown(ui->clothFigureShow.get()), c.figure) << c.theme;
        EXPECT_EQ(Shown(ui->imgAward.get()), c.award) << c.theme;
    }
    // The loop ended on 999, which has no figure, so theme 1 is set again before its dance is
    // read.
    day->themeID = 1;
    ui->InitChallengeData();
    const auto* skeleton = ui->clothFigureShow->figureGraphic.get();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation(), "niupigu") << "the theme's dance";
}
