#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/challenge/ChallengeFixture.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/level/data/GameDataMng.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/level/eat/EatModeSeam.h"

namespace {

// The fruit scene as the challenge run loads it, from the shipped scene file.
class EatSheepSceneTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        engine::AssetManager::SetRoot(std::filesystem::path(VANDRA_SOURCE_DIR) / "content");
        Player(11);
        Start();
        // A fruit day of group 1 (levels 21 and 22).
        day().cType = 2;
        day().levelGroup = 1;
    }
    void TearDown() override {
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        ChallengeTest::TearDown();
    }
    game::EatGamepLogic& logic() { return game::EatGamepLogic::Instance(); }
};

TEST_F(EatSheepSceneTest, TheRunLoadsTheFruitSceneWithoutFailing) {
    um().setEatGuideLevel(1);
    cm().ResetChallenge();
    Frames(3);
    EXPECT_EQ(engine::World::Get().activeSceneName(), "EatSheepGame");
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::EatGameRoot>(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);

    EXPECT_EQ(logic().eatLevel, 21);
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
    EXPECT_EQ(LastReport("challenge_start"), nullptr);
}

TEST_F(EatSheepSceneTest, LevelPlayCanTapStuckTestAndReviveTheMode) {
    um().setEatGuideLevel(1);
    cm().ResetChallenge();
    Frames(3);
    auto* stray = engine::GameObject::Create("stray");
    logic().ClickHitObj(stray);  // carries no piece of the mode: ignored
    logic().ClickHitObj(nullptr);
    EXPECT_FALSE(logic().isStuckDead());

    auto& state = game::GameDataMng::Ins();
    state.setIsPause(true);
    state.setGameState(2);
    logic().MoveableRevive();
    EXPECT_FALSE(state.IsPause());
    EXPECT_EQ(state.GameState(), 0);
}

}  // namespace
