/*
 * Runs whole scene changes through SceneLoader, from a JSON file or a registered builder, and
 * checks what survives, what is unloaded and in which order. The fixture starts in a scene named
 * "Start" with one ordinary root and one kept root, and a listener records the names of unloaded
 * scenes. LoadSceneAsync only queues the change; the next Frame carries it out, and then the
 * handle, the world and the probe journal are compared.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "Probes.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

// The probe's target is another root that appears later in the file, so it can be bound only once
// all roots exist.
constexpr const char* kHome = R"({"name": "Home", "children": [
  {"name": "Canvas", "children": [{"name": "ui", "components": [{"type": "Probe", "target": "Main Camera"}]}]},
  {"name": "Main Camera", "position": [0, 10, -10]}
]})";

class SceneLoadTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        Probe::Journal().clear();
        World& w = World::Get();
        w.SetActiveSceneName("Start");
        kept_ = GameObject::Create("UIManager");
        // The child shows that keeping a root keeps what is below it.
        GameObject::Create("view", kept_.get());
        DontDestroyOnLoad(kept_.get());
        scene_ = GameObject::Create("Loading");
        listener_ = w.AddSceneUnloadedListener([this](const std::string& name) { unloaded_.push_back(name); });
    }
    void TearDown() override {
        // Runs after every test, so a builder registered for "Home" cannot take the place of the
        // file in a later one.
        SceneLoader::UnregisterScene("Home");
        AssetTest::TearDown();
    }
    // Names come in the order of the world's roots, so a comparison catches leftovers and wrong
    // order alike.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (auto* r : World::Get().roots()) names.push_back(r->name());
        return names;
    }

    // Held as Ref and not as raw pointers, because the tests ask Alive about these objects after a
    // scene change may have destroyed them.
    Ref<GameObject> kept_;
    Ref<GameObject> scene_;
    int listener_ = 0;
    std::vector<std::string> unloaded_;
};

TEST_F(SceneLoadTest, ReplacesTheSceneOnALaterFrameKeepingKeptObjects) {
    Write("Assets/Scene/Home.json", kHome);
    auto h = SceneLoader::LoadSceneAsync("Home");
    // Until a frame runs, the old scene and its name must be untouched.
    EXPECT_FALSE(h.isDone());
    EXPECT_TRUE(Alive(scene_));
    EXPECT_EQ(World::Get().activeSceneName(), "Start");

    Frame();
    ASSERT_TRUE(h.isDone());
    EXPECT_EQ(h.status(), LoadStatus::Succeeded);
    EXPECT_FALSE(Alive(scene_));
    EXPECT_TRUE(Alive(kept_));
    EXPECT_EQ(kept_->transform().childCount(), 1);
    EXPECT_EQ(unloaded_, (std::vector<std::string>{"Start"}));
    EXPECT_EQ(World::Get().activeSceneName(), "Home");
    // The kept root stays in front, "Loading" is gone, and the new roots follow in file order.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"UIManager", "Canvas", "Main Camera"}));

    // The result lists just the roots the scene brought in, so "UIManager" is not counted.
    ASSERT_EQ(h.result()->roots.size(), 2u);
    EXPECT_EQ(h.result()->name, "Home");
    EXPECT_EQ(h.result()->roots[0]->name(), "Canvas");  // scene objects keep their names
    // References inside a scene are paths from its roots.
    auto* probe = GameObject::Find("Canvas/ui")->GetComponent<Probe>();
    EXPECT_EQ(probe->target.get(), GameObject::Find("Main Camera"));
    // The frame that loads the scene wakes its objects but does not start them; Start comes with
    // the next frame.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake ui", "OnEnable ui"}));
    Frame();
    EXPECT_EQ(Probe::Journal().back(), "Start ui");
}

TEST_F(SceneLoadTest, AcceptsAnAddressAndNamesTheSceneAfterIt) {
    Write("Assets/Scene/Home.json", R"({"children": [{"name": "a"}]})");
    // The text has no "name", so the last segment of the address supplies it.
    auto h = SceneLoader::LoadSceneAsync("Assets/Scene/Home");
    Frame();
    EXPECT_EQ(h.status(), LoadStatus::Succeeded);
    EXPECT_EQ(World::Get().activeSceneName(), "Home");
}

struct FailCase {
    const char* file;  // nullptr: no scene file
    const char* error;
};

TEST_F(SceneLoadTest, MissingOrMalformedSceneFailsAndKeepsTheCurrentScene) {
    // The first case has no file at all; the second parses as JSON but has an object where
    // "children" needs an array.
    for (const FailCase& c : {FailCase{nullptr, "not found"}, FailCase{"{\"children\": {}}", "children: expected an array"}}) {
        SCOPED_TRACE(c.error);
        std::filesystem::remove_all(root_ / "Assets");
        if (c.file) Write("Assets/Scene/Game.json", c.file);
        LogCapture log;
        auto h = SceneLoader::LoadSceneAsync("Game");
        Frame();
        EXPECT_EQ(h.status(), LoadStatus::Failed);
        EXPECT_EQ(h.error(), c.error);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 std::string("scene \"Game\" failed to load, the current scene stays: ") + c.error));
        // The failure has to be found before the old scene is torn down: its object lives, its
        // name stays and no unload is reported. The second round relies on that, since both share
        // one fixture.
        EXPECT_TRUE(Alive(scene_));
        EXPECT_EQ(World::Get().activeSceneName(), "Start");
        EXPECT_TRUE(unloaded_.empty());
    }
}

TEST_F(SceneLoadTest, RegisteredBuilderWinsOverTheFile) {
    // The file stays in place so that both sources exist; finding "Board" and not "Canvas" among
    // the roots proves the builder was used.
    Write("Assets/Scene/Home.json", kHome);
    std::string activeWhileBuilding;
    SceneLoader::RegisterScene("Home", [&] {
        // The scene's name is switched before the builder runs, so code inside it already sees
        // "Home".
        activeWhileBuilding = World::Get().activeSceneName();
        GameObject* board = GameObject::Create("Board");
        board->AddComponent<Probe>();
        GameObject::Create("cell", board)->AddComponent<Probe>();
    });
    auto h = SceneLoader::LoadSceneAsync("Home");
    Frame();
    ASSERT_EQ(h.status(), LoadStatus::Succeeded);
    EXPECT_EQ(activeWhileBuilding, "Home");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"UIManager", "Board"}));
    // "cell" was created under "Board", so it is not a root.
    ASSERT_EQ(h.result()->roots.size(), 1u);
    EXPECT_EQ(h.result()->roots[0]->name(), "Board");
    EXPECT_FALSE(Alive(scene_));
    // Objects made by a builder also all wake before any starts.
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"Awake Board", "Awake cell", "OnEnable Board", "OnEnable cell"}));
}

TEST_F(SceneLoadTest, SceneLoadsRunInRequestOrderWithAssetLoads) {
    Write("Assets/Scene/Home.json", kHome);
    Write("Assets/Scene/Game.json", R"({"children": [{"name": "level"}]})");
    auto home = SceneLoader::LoadSceneAsync("Home");
    auto game = SceneLoader::LoadSceneAsync("Game");
    // One frame completes both requests, so "Home" is loaded and replaced again within it.
    Frame();
    EXPECT_TRUE(home.isDone() && game.isDone());
    EXPECT_EQ(World::Get().activeSceneName(), "Game");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"UIManager", "level"}));
    // The first handle still reports its result, but the roots it refers to died when "Game" took
    // over.
    EXPECT_FALSE(Alive(home.result()->roots[0]));
    EXPECT_EQ(unloaded_, (std::vector<std::string>{"Start", "Home"}));
}

}  // namespace
