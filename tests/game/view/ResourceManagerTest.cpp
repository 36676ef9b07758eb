/*
 * Exercises loading of assets and scenes by address through ResourceManager. The tests write small
 * JSON files into the fixture's private asset folder, start a load, run frames and then look at
 * the callbacks, the loaded set and the captured log. Results arrive during a frame and not inside
 * the call, so a test has to run frames before it checks them. The callbacks write to locals by
 * reference, so those frames must also run before the locals go out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ViewTestFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/foundation/view/ResourceManager.h"

namespace {

using engine::LogLevel;
using engine::Template;
using game::ResourceManager;

class ResourceTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        Write("Assets/3dEffect/Gold.json", R"({"name": "Gold"})");
    }
    // Counts error lines that start with the prefix; rfind with position 0 tests only the start of
    // the text. Unlike Contains, the count also shows that a message was logged once and not
    // twice.
    int Errors(const engine::LogCapture& log, const std::string& prefix) {
        int n = 0;
        for (const auto& l : log.lines())
            if (l.level == LogLevel::Error && l.text.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST_F(ResourceTest, ARepeatLoadAnswersTheHeldAssetAndKeepsOneEntry) {
    const std::string address = "Assets/3dEffect/Gold.json";
    std::shared_ptr<Template> first, second;
    ResourceManager::LoadAsset<Template>(address, [&](const std::shared_ptr<Template>& t) { first = t; });
    EXPECT_EQ(first, nullptr);  // never inside the call
    Frame();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ResourceManager::IsLoaded(address));

    // A held asset still answers through a frame. The second pointer equals the first, so the
    // asset is shared and not read into a new object.
    auto handle = ResourceManager::LoadAsset<Template>(
        address, [&](const std::shared_ptr<Template>& t) { second = t; });
    Frame();
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(second, first);
    EXPECT_EQ(ResourceManager::LoadedCount(), 1u);
}

// Both loads start before a frame runs, so neither finds a held asset. Each callback still runs,
// giving 2 results, while the shared address leaves one entry.
TEST_F(ResourceTest, TwoLoadsInFlightAreBothFirstLoads) {
    const std::string address = "Assets/3dEffect/Gold.json";
    int results = 0;
    auto a = ResourceManager::LoadAsset<Template>(address, [&](const auto&) { ++results; });
    auto b = ResourceManager::LoadAsset<Template>(address, [&](const auto&) { ++results; });
    Frame();
    EXPECT_EQ(results, 2);
    EXPECT_EQ(ResourceManager::LoadedCount(), 1u);
}

TEST_F(ResourceTest, AMissingAddressLogsAndCallsFailOnce) {
    engine::LogCapture log;
    int results = 0, fails = 0;
    ResourceManager::LoadAsset<Template>(
        "Assets/3dEffect/None.json", [&](const auto&) { ++results; }, [&] { ++fails; });
    // One frame is enough for a result, as the other tests show; the second would reveal a failure
    // callback that runs again.
    Frames(2);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载资源失败: Assets/3dEffect/None.json, Status: Failed"));
    EXPECT_FALSE(ResourceManager::IsLoaded("Assets/3dEffect/None.json"));

    // Nothing was remembered, so the file appearing later is a first load that succeeds.
    Write("Assets/3dEffect/None.json", R"({"name": "None"})");
    ResourceManager::LoadAsset<Template>("Assets/3dEffect/None.json", [&](const auto&) { ++results; });
    Frame();
    EXPECT_EQ(results, 1);
}

// A throwing result callback counts as a failed load: the exception is caught and logged with its
// what() text, and the fail callback runs after it. Code in a fail callback must therefore allow
// for a result callback that has already done part of its work.
TEST_F(ResourceTest, AFailingResultCallbackIsLoggedAndFailFollows) {
    engine::LogCapture log;
    std::vector<std::string> order;
    ResourceManager::LoadAsset<Template>(
        "Assets/3dEffect/Gold.json",
        [&](const auto&) {
            order.push_back("result");
            throw std::runtime_error("boom");
        },
        [&] { order.push_back("fail"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"result", "fail"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载资源回调异常: Assets/3dEffect/Gold.json, boom"));
}

// AsyncLoadRes takes a path without the leading "Assets/": "3dEffect/Gold.json" is held as
// "Assets/3dEffect/Gold.json", the address IsLoaded expects. The callback and the task hand out
// the same object.
TEST_F(ResourceTest, AsyncLoadResPrefixesAssetsAndCompletesWithTheAsset) {
    std::shared_ptr<Template> heard;
    auto task = ResourceManager::AsyncLoadRes<Template>(
        "3dEffect/Gold.json", [&](const std::shared_ptr<Template>& t) { heard = t; });
    Frames(3);
    ASSERT_TRUE(task.IsSucceeded());
    ASSERT_NE(task.value(), nullptr);
    EXPECT_EQ(task.value()->name(), "Gold");
    EXPECT_EQ(heard, task.value());
    EXPECT_TRUE(ResourceManager::IsLoaded("Assets/3dEffect/Gold.json"));
}

// A missing file ends the task as succeeded with a null value, so callers must test the value and
// not only the state. The callback is skipped.
TEST_F(ResourceTest, AsyncLoadResOfAMissingPathCompletesWithNoneAfterTwoLines) {
    engine::LogCapture log;
    bool called = false;
    auto task =
        ResourceManager::AsyncLoadRes<Template>("3dEffect/None.json", [&](const auto&) { called = true; });
    Frames(3);
    ASSERT_TRUE(task.IsSucceeded());  // it answers none, it does not fail
    EXPECT_EQ(task.value(), nullptr);
    EXPECT_FALSE(called);
    // Two layers report the same failure. The first line carries the full address, the second the
    // path as the caller gave it, and the differing path keeps one prefix from matching the other
    // line.
    EXPECT_EQ(Errors(log, "加载资源失败: Assets/3dEffect/None.json, Status: Failed"), 1);
    EXPECT_EQ(Errors(log, "加载资源失败: 3dEffect/None.json, 状态: Failed"), 1);
}

// An exception from the callback does not fail the task. It turns the answer into null although
// the file itself exists, and the log line carries the path as the caller gave it.
TEST_F(ResourceTest, AFailingAsyncCallbackIsLoggedAndAnswersNone) {
    engine::LogCapture log;
    auto task = ResourceManager::AsyncLoadRes<Template>("3dEffect/Gold.json",
                                                        [](const auto&) { throw std::runtime_error("bad"); });
    Frames(3);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.value(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "加载资源时发生异常: 3dEffect/Gold.json, 错误: bad\nat ResourceManager.AsyncLoadRes"));
}

// The template argument picks the kind of asset: here a .json file is asked for as TextAsset and
// not as Template.
TEST_F(ResourceTest, OtherKindsLoadByTheirAddresses) {
    Write("Assets/Config/level.json", R"({"level": {}})");
    std::shared_ptr<engine::TextAsset> text;
    ResourceManager::LoadAsset<engine::TextAsset>(
        "Assets/Config/level.json", [&](const std::shared_ptr<engine::TextAsset>& t) { text = t; });
    Frame();
    EXPECT_NE(text, nullptr);
}

TEST_F(ResourceTest, LoadSceneCallsBackWithTheSceneOrLogsTheFullAddress) {
    engine::LogCapture log;
    bool called = false;
    // The short name becomes an address, "Nowhere" giving "Assets/Scene/Nowhere.json", and the log
    // shows that full form. The handle becomes done on failure too, so isDone alone does not mean
    // that a scene was loaded.
    auto missing = ResourceManager::LoadScene("Nowhere", [&](const engine::LoadedScene&) { called = true; });
    EXPECT_FALSE(missing.isDone());
    Frame();
    EXPECT_TRUE(missing.isDone());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "加载场景失败: Assets/Scene/Nowhere.json"));

    Write("Assets/Scene/Home.json", R"({"name": "Home", "children": [{"name": "HomeRoot"}]})");
    std::string heard;
    ResourceManager::LoadScene("Home", [&](const engine::LoadedScene& s) { heard = s.name; });
    Frame();
    EXPECT_EQ(heard, "Home");
    EXPECT_NE(engine::GameObject::Find("HomeRoot"), nullptr);
    EXPECT_NE(game::UIManager::Instance(), nullptr);  // the interface root is kept

    // A scene made in code under the name wins, as the start-up scenes are.
    engine::SceneLoader::RegisterScene("Game", [] { engine::GameObject::Create("GameRoot"); });
    ResourceManager::LoadScene("Game");
    Frame();
    engine::SceneLoader::UnregisterScene("Game");
    EXPECT_NE(engine::GameObject::Find("GameRoot"), nullptr);
}

}  // namespace
