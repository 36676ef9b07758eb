#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/config/ConfigTextAsset.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/startup/Load.h"

// Start-up in a fresh world: an in-memory store that outlives "runs", a fixed clock, stand-in "Home" and
// "Game" scenes (one root each, named after the scene) and the log captured.
class StartupTest : public WorldTest {
protected:
    static constexpr int64_t kNow = 1798279200;  // 2026-12-26T10:00:00Z

    void SetUp() override {
        WorldTest::SetUp();
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(prefs);
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(kNow * 1000));
        for (const char* name : {"Home", "Game"}) RegisterStandIn(name);
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        for (const char* name : {"Home", "Game", "Start"}) engine::SceneLoader::UnregisterScene(name);
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        engine::WallClock::Set(nullptr);
        WorldTest::TearDown();
        engine::Preferences::Set(std::make_shared<engine::MemoryPreferences>());
    }

    static void RegisterStandIn(const std::string& name) {
        engine::SceneLoader::RegisterScene(name, [name] { engine::GameObject::Create(name + "Root"); });
    }

    // Two small tables, enough for the record's start-up.
    static std::vector<std::optional<game::ConfigTextAsset>> Tables() {
        return {game::ConfigTextAsset{"level", R"({"level": {"1": {"level": 1}, "2": {"level": 2}}})"},
                game::ConfigTextAsset{"award", R"({"award": {"1": {"awardId": 1, "type": 1, "param": 1, "num": 5}}})"}};
    }

    // The loading screen as the start scene holds it: under the interface canvas when there is one, with the
    // bar, the dotted label and the "errMsg" label. T is Load or a test's subclass.
    template <class T = game::Load>
    T* MakeLoad(bool withUi = true) {
        engine::GameObject* parent = nullptr;
        if (withUi) parent = game::UIRootBuilder::Build()->gameObject();
        auto* obj = engine::GameObject::Create("Load", parent);
        auto* bar = engine::GameObject::Create("bar", obj)->AddComponent<engine::ui::Image>();
        auto* label = engine::GameObject::Create("lblLoading", obj)->AddComponent<engine::ui::Text>();
        engine::GameObject::Create(game::Load::kErrMsgChild, obj)->AddComponent<engine::ui::Text>();
        auto* load = obj->AddComponent<T>();
        load->img_rato = bar;
        load->loadTxt = label;
        load->jsonArr = Tables();
        return load;
    }

    // Steps frames until the loading object is hidden (at most n); the frames it took.
    int RunUntilLoaded(game::Load* load, int n = 30, float dt = 1.f / 60.f) {
        engine::Ref<game::Load> ref(load);
        for (int i = 1; i <= n; ++i) {
            Frame(dt);
            if (!ref || !ref->gameObject()->activeSelf()) return i;
        }
        return -1;
    }

    // A new run over the same preferences: world, store, tables and record start again.
    void NewRun() {
        engine::Engine::Reset();
        for (const char* name : {"Home", "Game"}) RegisterStandIn(name);
    }

    // An asset root without scene files, so only the registered scenes exist.
    static void WithoutSceneFiles() {
        engine::AssetManager::SetRoot(std::filesystem::temp_directory_path() / "vandra_no_assets_here");
    }
    // Neither "Home" nor "Game" can load.
    static void WithoutScenes() {
        WithoutSceneFiles();
        engine::SceneLoader::UnregisterScene("Home");
        engine::SceneLoader::UnregisterScene("Game");
    }

    std::string Scene() const { return engine::World::Get().activeSceneName(); }

    std::shared_ptr<engine::MemoryPreferences> prefs;
    std::optional<engine::LogCapture> log;
};
