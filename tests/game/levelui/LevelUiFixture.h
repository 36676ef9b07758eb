/*
 * Gives the level interface tests a complete world in which the outside is replaced by recorders.
 * SetUp installs the settings, tables, interface root, pool and callbacks; the helpers then open
 * views, click elements and answer videos, each running frames so that the result can be read
 * straight afterwards. What the game sends out lands in videoRequests, loads, events and the
 * Listen counters. TearDown takes the callbacks out again, since they point into the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/host/HostMessages.h"
#include "engine/host/JavaBridge.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/platform/AndroidAdAgent.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/pool/PoolRootBuilder.h"
#include "game/foundation/view/UIManager.h"
#include "game/foundation/view/UIRootBuilder.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/model/UserModel.h"
#include "game/player/report/ReportManager.h"

namespace leveluitest {

// The shipped interface templates and tables on a fresh world, with the persistent interface root and
// pool, the video bridge answered by the test, scene loads recorded (nothing is built), and every analytics
// event and named level event recorded.
class LevelUiTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Screen::SetSize(750, 1334);
        // The asset root is set before the tables and the interface are loaded, as both come from
        // it.
        engine::AssetManager::SetRoot(engine::AssetManager::DefaultRoot());
        engine::Preferences::Set(prefs);
        // A fixed clock keeps time-dependent results the same on each run. The cast stands before
        // the multiplication because the product does not fit in 32 bits.
        engine::WallClock::Set(std::make_shared<engine::FixedClock>(int64_t{1798279200} * 1000));
        engine::Random::Seed(7);
        // Capturing starts before the tables load, so messages from loading are caught as well.
        log.emplace();
        game::ConfigManager::Ins().LoadAll((engine::AssetManager::DefaultRoot() / "Assets/Config").string());
        manager = game::UIRootBuilder::Build();
        pool = game::PoolRootBuilder::Build();
        // AnswerVideo addresses its message to this object name, so the two must stay the same.
        engine::GameObject::Create("AndroidAdAgent")->AddComponent<game::AndroidAdAgent>();
        // Requests are counted and left unanswered; a test decides the outcome with AnswerVideo.
        // The returned id is kept for TearDown.
        stubs.push_back(engine::JavaBridge::Register(game::AndroidAdAgent::kJavaClass, "PlayVideo",
                                                     [this](const engine::JavaCall&) { ++videoRequests; }));
        for (const char* scene : {"Game", "Home", "EatSheepGame"})
            engine::SceneLoader::RegisterScene(scene, [this, scene] { loads.push_back(scene); });
        game::ReportManager::eventSink = [this](const std::string& name, const engine::Json& params) {
            // Name and parameters are pushed together, so the same index in both lists belongs to
            // one event.
            events.push_back(name);
            eventParams.push_back(params);
        };
        Frame();
    }
    void TearDown() override {
        // The stubs, scene callbacks and event sink hold this fixture's pointer and are removed
        // before the world is torn down, so none can be called on a finished test.
        for (int t : stubs) engine::JavaBridge::Unregister(t);
        for (const char* scene : {"Game", "Home", "EatSheepGame"}) engine::SceneLoader::UnregisterScene(scene);
        game::ReportManager::eventSink = nullptr;
        log.reset();
        WorldTest::TearDown();
        engine::WallClock::Set(nullptr);
    }

    // Replaces one table with the file text given ({"level": {...}}).
    void Table(const std::string& key, const std::string& json) {
        game::ConfigManager::Ins().LoadAllConfig({game::ConfigTextAsset{key, json}});
    }

    // Opens a view and runs frames until it is there.
    engine::GameObject* Open(const std::string& name, std::any param = {}) {
        auto task = manager->OpenView(name, 2, false, nullptr, std::move(param));
        // Loading advances with the frames; after ten of them an unfinished task counts as a
        // failure.
        for (int i = 0; i < 10 && !task.IsDone(); ++i) Frame();
        // An ASSERT cannot be used in a function that returns a value, so failure is recorded here
        // and the caller gets null, which it has to check.
        EXPECT_TRUE(task.IsSucceeded()) << name;
        Frame();
        return task.IsSucceeded() ? task.value().get() : nullptr;
    }
    template <class T>
    T* OpenView(const std::string& name, std::any param = {}) {
        engine::GameObject* obj = Open(name, std::move(param));
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    // A copy of a shipped template under parent (the scene root when none), as a scene holds it.
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        std::string error;
        auto t = engine::AssetManager::Load<engine::Template>("Assets/uiPrefab/" + name, &error);
        EXPECT_TRUE(t) << name << ": " << error;
        return t ? engine::Instantiate(*t, parent, true) : nullptr;
    }

    // The object at path below root ("" is root itself).
    static engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
        if (root && path.empty()) return root;
        // A null root gives null, so the result of one lookup can be passed to another without a
        // check between them.
        engine::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* o = Find(root, path);
        auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
        // The marker names the path in the failure message and differs from "", so a missing
        // element cannot pass for an empty text.
        return t ? t->text() : "<no text at " + path + ">";
    }
    static bool ShownAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* o = Find(root, path);
        // A missing object also counts as not shown, so a false result does not prove that the
        // object exists.
        return o && o->activeInHierarchy();
    }

    // A pointer click on the centre of an interface element, through the event system.
    void Click(engine::GameObject* root, const std::string& path) {
        engine::GameObject* o = Find(root, path);
        // These assertions leave Click but not the calling test, which goes on after the recorded
        // failure.
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        auto* rect = o->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        // The layout is brought up to date first, since the click point is taken from the
        // element's screen rectangle.
        rect->ForceUpdate();
        engine::ui::EventSystem::Click(rect->GetScreenRect().center());
        Frame();
    }

    // The Java side answers the pending video.
    void AnswerVideo(bool success) {
        // The answer is sent whether or not a request is open, which lets tests send late or
        // repeated answers.
        engine::HostMessages::Send("AndroidAdAgent", success ? "OnVideoSuccess" : "OnVideoFail");
        Frame();
    }

    // Counts of a named level event from now on.
    int& Listen(const std::string& event) {
        // The counter lives on the heap and is shared with the listener, so the returned reference
        // stays valid when the counters vector grows, and a late event still has something to
        // count into.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        game::EventMng::addEventListener(event, game::EventListenerDelegate(counter.get(), "test",
                                                                           [counter](const game::EventStruct&) { ++*counter; }));
        return *counter;
    }

    int Count(const std::vector<std::string>& v, const std::string& s) const {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    // Created with each fixture object, so values stored by one test do not reach the next.
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    std::optional<engine::LogCapture> log;
    game::UIManager* manager = nullptr;
    game::PoolManager* pool = nullptr;
    std::vector<int> stubs;
    int videoRequests = 0;
    std::vector<std::string> loads;
    std::vector<std::string> events;
    std::vector<engine::Json> eventParams;
    std::vector<std::shared_ptr<int>> counters;
};

}  // namespace leveluitest
