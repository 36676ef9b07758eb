/*
 * Pins the game's fixed tables, texts and start values, then drives the small static helpers in
 * ConstantFun. The tables are compared with literal values, so a changed text or count must be
 * changed here too. The helpers work on static state (the pending ad action, the tip handler, the
 * screen size), so the tests that touch it leave it in a known state. The child-removal test works
 * on game objects and therefore uses a WorldTest fixture.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/common/util/GameData.h"

using game::Constant;
using game::ConstantFun;

TEST(ConstantTest, TablesOfTheGooseKinds) {
    // ASSERT rather than EXPECT: a wrong size ends the test before index 8 is read.
    ASSERT_EQ(Constant::MechanismTip.size(), 9u);
    EXPECT_EQ(Constant::MechanismTip[0], "被撞击或撞击$次后爆炸");
    EXPECT_EQ(Constant::MechanismTip[8], "移出鹅将改变叶子遮挡状态");
    ASSERT_EQ(Constant::ChallengeMechanismNames.size(), 10u);
    EXPECT_EQ(Constant::ChallengeMechanismNames[0], "普通鹅");
    EXPECT_EQ(Constant::ChallengeMechanismNames[9], "绿叶鹅");
    EXPECT_EQ(Constant::MovableNames.size(), 7u);
    EXPECT_EQ(Constant::MovableNames.at(0), std::vector<std::string>{"animal_1"});
    EXPECT_EQ(Constant::MovableNames.at(7), std::vector<std::string>{"animal_LongGoose"});
    // Counts cannot be negative, so a sum of 0 proves that 6, 8 and 9 are each absent; the ids
    // have gaps.
    EXPECT_EQ(Constant::MovableNames.count(6) + Constant::MovableNames.count(8) + Constant::MovableNames.count(9), 0u);
    EXPECT_EQ(Constant::ChallengeHelp,
              "1：通关挑战将会获得今日奖励主题中的任一件奖励；\n2：每日奖励主题不同，集齐装扮套装可以在图鉴中获得额外奖励哦；\n"
              "3：挑战难度较高，加油通关吧！");
    EXPECT_EQ(Constant::imageIdList.size(), 8u);
    EXPECT_EQ(Constant::imageUrlList.size(), 8u);
    EXPECT_EQ(Constant::Local_Music, "local_music_switch");
    EXPECT_EQ(Constant::defaultHead, 1000);
    EXPECT_TRUE(game::GameData::isLocal);
    EXPECT_EQ(game::GameData::sceneType, game::SceneType::Game);
    EXPECT_EQ(game::GameData::version, "1.0.1");
    EXPECT_EQ(game::GameData::shareConfig, nullptr);
}

TEST(ConstantFunTest, VideoAnswerRunsOrToastsAndClearsThePendingAction) {
    engine::Log::SetConsole(false);
    std::vector<std::string> tips;
    ConstantFun::tipHandler = [&](const std::string& t) { tips.push_back(t); };
    int ran = 0;
    ConstantFun::PlayVideo(1, [&] { ++ran; });
    ConstantFun::_videoAction(true);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ConstantFun::_adAction);
    ConstantFun::_videoAction(true);  // nothing pending
    EXPECT_EQ(ran, 1);
    ConstantFun::PlayVideo(2, [&] { ++ran; });
    ConstantFun::_videoAction(false);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ConstantFun::_adAction);
    EXPECT_EQ(tips, std::vector<std::string>{"广告未播放完成"});
    // The handler captures the local tips by reference, so it must be dropped before the test
    // returns.
    ConstantFun::tipHandler = nullptr;
}

TEST(ConstantFunTest, CanvasAndWindowMeasures) {
    EXPECT_EQ(ConstantFun::GetCanvasOffHeight(std::nullopt), 0.f);
    // 1500 - 1334 = 166, with 1334 the height also used for the screen below.
    EXPECT_EQ(ConstantFun::GetCanvasOffHeight(1500.f), 166.f);
    engine::Screen::SetSize(750, 1334);
    EXPECT_NEAR(ConstantFun::getWindowScaling(), 1.0f, 1e-5f);
    engine::Screen::SetSize(0, 1334);
    EXPECT_EQ(ConstantFun::getWindowScaling(), 0.f);
    engine::Screen::SetSize(750, 1334);
}

class RemoveAllChildTest : public WorldTest {};

TEST_F(RemoveAllChildTest, EmptiesTheParentAtOnce) {
    auto* parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("c" + std::to_string(i), parent);
    ConstantFun::RemoveAllChild(&parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 0);
    // A null parent has to be accepted; returning at all is the check.
    ConstantFun::RemoveAllChild(nullptr);
}
