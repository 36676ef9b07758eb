#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A home button, shown or not: "HomeCanvas/..." by its path.
engine::ui::Button* ButtonAt(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("HomeCanvas");
    engine::Transform* t =
        root ? root->transform().Find(path.substr(std::string("HomeCanvas/").size())) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
}

TEST_F(HomeSceneTest, ShipsItsButtons) {
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Scene(), "Home");
    for (const char* path : {"HomeCanvas/panel/btnGame", "HomeCanvas/btnSet", "HomeCanvas/btnWinRank",
                             "HomeCanvas/btnSign", "HomeCanvas/btnDayTask", "HomeCanvas/btnCloth",
                             "HomeCanvas/btnSkin", "HomeCanvas/btnChallengeRank", "HomeCanvas/top/head"})
        EXPECT_NE(ButtonAt(path), nullptr) << path;
    EXPECT_EQ(home->startBtn.get(), ButtonAt("HomeCanvas/panel/btnGame"));
    // Only the dialogs not shipped yet may fail to load (the sign-in opens by itself on a fresh day).
    for (const auto& line : log->lines())
        if (line.level == engine::LogLevel::Error)
            EXPECT_NE(line.text.find("Dialog"), std::string::npos) << line.text;
}

TEST_F(HomeSceneTest, StartButtonShowsTheLoadingWindowAndPlaysTheMainMode) {
    ASSERT_NE(home, nullptr);
    Frames(3);  // the sign-in due on a fresh day has opened
    game::GameDataMng::Ins().setPlayMode(game::PlayMode::Challenge);
    ButtonAt("HomeCanvas/panel/btnGame")->Press();
    EXPECT_EQ(game::GameDataMng::Ins().playMode(), game::PlayMode::Normal);
    Frames(3);
    EXPECT_EQ(Scene(), "Game");
    ASSERT_TRUE(game::UIManager::Instance()->loadWindow);
    EXPECT_TRUE(game::UIManager::Instance()->loadWindow->activeSelf());
}

TEST_F(HomeSceneTest, EachButtonOpensItsDialogByName) {
    ASSERT_NE(home, nullptr);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"btnSet", "SetDialog"},          {"btnWinRank", "WinRankDialog"}, {"btnSign", "LuckySignDialog"},
        {"btnDayTask", "DayTaskDialog"},  {"btnCloth", "ClothDialog"},     {"btnSkin", "SkinDialog"},
        {"top/head", "PlayerCardDialog"}, {"", "ChallengeRankDialog"},
    };
    for (const auto& [button, dialog] : cases)
        if (!button.empty()) ButtonAt("HomeCanvas/" + button)->Press();
    // The leaderboard button is hidden at level 1; its handler is the same.
    home->onBtnRank();
    Frames(3);
    // Each dialog shows on the dialog layer, or (while its template is not shipped) its opening is the one
    // logged.
    for (const auto& [button, name] : cases) {
        bool shown = false;
        for (auto* child : game::UIManager::Instance()->dialog->transform().children())
            shown |= child->gameObject()->name() == name;
        EXPECT_TRUE(shown ||
                    log->Contains(engine::LogLevel::Error, "加载预制体失败: " + name + ", 状态: Failed"))
            << name;
    }
    EXPECT_EQ(Scene(), "Home");
}
