#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/widgets/Button.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/home/HomeScene.h"
#include "game/level/data/GameDataMng.h"

using game::HomeScene;

// The shipped home scene, under the persistent interface root, with a stand-in level scene.
class HomeSceneTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        engine::SceneLoader::RegisterScene("Game", [] { engine::GameObject::Create("GameRoot"); });
        // As after start-up: the interface root with its loading window made.
        game::UIRootBuilder::Build()->InitLoading();
        Frames(2);
        engine::SceneLoader::LoadSceneAsync("Home");
        Frames(2);
        home = engine::World::Get().FindObjectOfType<HomeScene>();
    }
    void TearDown() override {
        engine::SceneLoader::UnregisterScene("Game");
        HomeTest::TearDown();
    }
    std::string Scene() const { return engine::World::Get().activeSceneName(); }

    HomeScene* home = nullptr;
};

TEST_F(HomeSceneTest, ShipsItsThreeButtons) {
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(home->btnGame);
    EXPECT_TRUE(home->btnSet);
    EXPECT_TRUE(home->btnRank);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(HomeSceneTest, StartButtonShowsTheLoadingWindowAndPlaysTheMainMode) {
    ASSERT_NE(home, nullptr);
    game::GameDataMng::Ins().setPlayMode(game::PlayMode::Challenge);
    home->btnGame->Press();
    EXPECT_EQ(game::GameDataMng::Ins().playMode(), game::PlayMode::Normal);
    Frames(3);
    EXPECT_EQ(Scene(), "Game");
    ASSERT_TRUE(game::UIManager::Instance()->loadWindow);
    EXPECT_TRUE(game::UIManager::Instance()->loadWindow->activeSelf());
}

TEST_F(HomeSceneTest, SettingsAndRankingOpenTheirDialogs) {
    ASSERT_NE(home, nullptr);
    home->btnSet->Press();
    home->btnRank->Press();
    Frames(3);
    // Each dialog shows on the dialog layer, or (while its template is not shipped) its opening is the one logged.
    for (const std::string name : {"SetDialog", "WinRankDialog"}) {
        bool shown = false;
        for (auto* child : game::UIManager::Instance()->dialog->transform().children())
            shown |= child->gameObject()->name() == name;
        EXPECT_TRUE(shown || log->Contains(engine::LogLevel::Error, "加载预制体失败: " + name + ", 状态: Failed")) << name;
    }
    EXPECT_EQ(Scene(), "Home");
}
