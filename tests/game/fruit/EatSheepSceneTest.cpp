/*
 * Enters the fruit mode through the day's challenge and checks what that start leaves behind: the
 * active scene, the chosen level, the reports and the entry count. The guide progress must be set
 * before ResetChallenge, because it decides between level 1 and the real level. The last test
 * covers calls from level play: taps on things that are not pieces, the stuck test and revival.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FruitFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/eat/EatModeSeam.h"

namespace {

// The fruit scene as the challenge run loads it, from the shipped scene file.
class EatSheepSceneTest : public fruittest::FruitTest {
  protected:
    void SetUp() override {
        FruitTest::SetUp();
        // The challenge tables' fruit layouts, with colours.
        engine::Json objs = engine::Json::array();
        // Gives five pieces on cells 401 to 405, with geese at odd i and fruit at even i, each in
        // its own colour. For i = 1 that is a goose at (11, 13), as 401 = 11 + 30 * 13. Levels 1
        // and 2 share this layout.
        for (int i = 1; i <= 5; ++i)
            objs.push_back({{"index", 400 + i}, {"objType", i % 2 ? 2 : 1}, {"color", i}});
        std::string error;
        ASSERT_TRUE(game::ConfigManager::Ins().setJsonValue(
            "sheepLevelMap", {{"1", {{"level", 1}, {"objs", objs}}}, {"2", {{"level", 2}, {"objs", objs}}}},
            &error))
            << error;
    }
};

TEST_F(EatSheepSceneTest, TheRunLoadsTheFruitSceneWithoutFailing) {
    um().setEatGuideLevel(1);
    cm().ResetChallenge();
    Frames(3);
    EXPECT_EQ(engine::World::Get().activeSceneName(), "EatSheepGame");
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::EatGameRoot>(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);

    EXPECT_EQ(logic().eatLevel, 21);
    // Asked through EatModeSeam and not through the logic directly, which shows that the mode is
    // connected there after the scene has loaded.
    EXPECT_FALSE(game::EatModeSeam::Instance().isStuckDead());
    ASSERT_NE(LastReport("challenge_start"), nullptr);
    EXPECT_EQ(LastReport("challenge_start")->params["challengetype"], "小羊关卡");
    EXPECT_EQ(um().GetEnterLevelCount(21), 1);
}

TEST_F(EatSheepSceneTest, BeforeItsGuideLevelIsWonTheModePlaysLevelOne) {
    ASSERT_EQ(um().eatGuideLevel(), 0);
    cm().ResetChallenge();
    Frames(3);
    EXPECT_EQ(logic().eatLevel, 1);
    // The guide level starts without a challenge_start report.
    EXPECT_EQ(LastReport("challenge_start"), nullptr);
}

TEST_F(EatSheepSceneTest, LevelPlayCanTapStuckTestAndReviveTheMode) {
    um().setEatGuideLevel(1);
    cm().ResetChallenge();
    Frames(3);
    auto* stray = engine::GameObject::Create("stray");
    logic().ClickHitObj(stray);  // carries no piece of the mode: ignored
    // A null object is ignored in the same way as one without a piece.
    logic().ClickHitObj(nullptr);
    EXPECT_FALSE(logic().isStuckDead());

    auto& state = game::GameDataMng::Ins();
    // Puts the level in the paused and failed state that a revival starts from. Reviving must undo
    // both, or play could not go on.
    state.setIsPause(true);
    state.setGameState(2);
    logic().MoveableRevive();
    EXPECT_FALSE(state.IsPause());
    EXPECT_EQ(state.GameState(), 0);
}

}  // namespace
