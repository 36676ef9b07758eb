/*
 * Runs start-up from the real start scene and the shipped assets instead of a hand-built loading
 * object. The fixture registers the scene, StartLoad loads it and finds its loading component, and
 * the tests then step until that screen hides and check what is still alive. A last test covers
 * the animated label component by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/core/World.h"
#include "game/challenge/guide/ChallengeGuideMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/platform/AndroidAdAgent.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/player/model/UserModel.h"
#include "game/startup/LoadTxtAni.h"
#include "game/startup/StartScene.h"

using game::Load;

class StartSceneTest : public StartupTest {
  protected:
    // The base set-up registers its own Game scene, which has to go before Register runs, because
    // Register leaves an existing one in place.
    void SetUp() override {
        StartupTest::SetUp();
        // The shipped content, with the stand-in level scene the start scene registers when none ships.
        engine::SceneLoader::UnregisterScene("Game");
        game::StartScene::Register();
    }
    // The load is asynchronous, so a frame is stepped before looking for the component. The result
    // is null if the scene did not bring one, and callers have to check.
    Load* StartLoad() {
        engine::SceneLoader::LoadSceneAsync(game::StartScene::kName);
        Frame();
        return engine::World::Get().FindObjectOfType<Load>(true);
    }
};

TEST_F(StartSceneTest, HoldsTheServicesAndTheShippedLoadingScreen) {
    Load* load = StartLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(Scene(), "Start");
    ASSERT_NE(game::UIManager::Instance(), nullptr);
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::SoundManager>(), nullptr);
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::AndroidAdAgent>(), nullptr);
    EXPECT_NE(game::PoolManager::Instance(), nullptr);
    // Held as a Ref so that, after the scene change, it can be asked whether the very same object
    // is still alive.
    engine::Ref<game::ChallengeGuideMng> guide(game::ChallengeGuideMng::Ins());
    ASSERT_TRUE(guide);
    // Every shipped table is listed on the loading object.
    EXPECT_EQ(load->jsonArr.size(),
              game::ConfigManager::ReadTextAssets(
                  (engine::AssetManager::root() / game::ConfigManager::ConfigFolder).string())
                  .size());
    EXPECT_TRUE(load->img_rato);
    EXPECT_TRUE(load->loadTxt);

    engine::Ref<Load> ref(load);
    // Allows 60 frames, twice the default, as the shipped tables and window are loaded here.
    EXPECT_GT(RunUntilLoaded(load, 60), 0);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(ref->errorText(), "");
    EXPECT_GT(game::ConfigManager::Ins().LevelMax(), 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(guide) << "the challenge guide outlives the start scene";
    EXPECT_EQ(game::ChallengeGuideMng::Ins(), guide.get());
    // The services and the hidden loading screen outlived the start scene.
    EXPECT_NE(game::UIManager::Instance(), nullptr);
    EXPECT_TRUE(ref);
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::SoundManager>(), nullptr);
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::AndroidAdAgent>(), nullptr);
    EXPECT_NE(engine::World::Get().FindObjectOfType<game::PoolManager>(), nullptr);
    EXPECT_TRUE(game::UIManager::Instance()->loadWindow);
}

TEST_F(StartSceneTest, AShippedLevelSceneWinsOverTheStandIn) {
    // Replaces the scene registered in SetUp, then Register is called again. The GameRoot object
    // comes from the fixture's scene, so finding it after start-up shows the second call did not
    // overwrite that scene.
    RegisterStandIn("Game");
    game::StartScene::Register();
    Load* load = StartLoad();
    EXPECT_GT(RunUntilLoaded(load, 60), 0);
    EXPECT_NE(engine::GameObject::Find("GameRoot"), nullptr);
}

// Has no fixture behind it, so it resets the engine itself at both ends to keep its object out of
// other tests.
TEST(LoadTxtAniTest, TakesItsOwnLabelAndCyclesTheDots) {
    engine::Log::SetConsole(false);
    engine::Engine::Reset();
    auto* obj = engine::GameObject::Create("lbl");
    auto* text = obj->AddComponent<engine::ui::Text>();
    auto* ani = obj->AddComponent<game::LoadTxtAni>();
    // The component picks up the label while it is being added, so the text has to be on the
    // object first.
    EXPECT_EQ(ani->loadTxt.get(), text);
    std::vector<std::string> seen;
    for (int i = 0; i < 61; ++i) {
        engine::Engine::Step(1.f / 60.f);
        seen.push_back(text->text());
    }
    // Entry i holds the text after step i + 1: the change at step 20 is found at index 19, and the
    // return to one dot at step 60 is found at index 59.
    EXPECT_EQ(seen[0], "加载中.");
    EXPECT_EQ(seen[18], "加载中.");
    EXPECT_EQ(seen[19], "加载中..");
    EXPECT_EQ(seen[39], "加载中...");
    EXPECT_EQ(seen[59], "加载中.");
    EXPECT_EQ(seen[60], "加载中.");
    engine::Engine::Reset();
}
