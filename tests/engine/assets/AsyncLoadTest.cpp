/*
 * Checks loading through the asset manager: when an asynchronous request completes, how long a
 * loaded asset is held and what a failed load reports. Tests write small files into the fixture's
 * root and load them; after LoadAsync they run Frame, since handles complete there and not inside
 * the call. The manager answers repeat loads with the asset it holds until that is released,
 * unloaded as unused or dropped by a reset. Failures come back as a status with an error text and
 * are logged too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AssetTestFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace {

using namespace engine;

class AsyncLoadTest : public AssetTest {};

TEST_F(AsyncLoadTest, CompletesOnALaterFrameNeverInsideTheCall) {
    Write("Assets/Config/names.json", "[\"a\"]");
    int calls = 0;
    auto h = AssetManager::LoadAsync<TextAsset>("Assets/Config/names");
    h.OnCompleted([&](const LoadHandle<TextAsset>& done) {
        ++calls;
        EXPECT_TRUE(done.isDone());
    });
    EXPECT_FALSE(h.isDone());
    // Until a frame runs the status stays None, which is neither success nor failure.
    EXPECT_EQ(h.status(), LoadStatus::None);
    EXPECT_EQ(calls, 0);

    Frame();
    ASSERT_TRUE(h.isDone());
    EXPECT_EQ(h.status(), LoadStatus::Succeeded);
    ASSERT_NE(h.result(), nullptr);
    EXPECT_EQ(h.result()->text(), "[\"a\"]");
    EXPECT_EQ(calls, 1);

    // A callback added after completion runs at once, and only once.
    int late = 0;
    h.OnCompleted([&](const LoadHandle<TextAsset>&) { ++late; });
    EXPECT_EQ(late, 1);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(AsyncLoadTest, HeldAssetStillCompletesLaterAndLoadsFromCallbacksWaitAFrame) {
    Write("Assets/a.txt", "A");
    auto first = AssetManager::Load<TextAsset>("Assets/a.txt");
    ASSERT_NE(first, nullptr);

    LoadHandle<TextAsset> inner;
    auto outer = AssetManager::LoadAsync<TextAsset>("Assets/a.txt");
    // Runs inside Frame, while completions are being handed out. The request made here must wait
    // for the next frame, so a callback that keeps asking for loads cannot keep one frame busy for
    // ever.
    outer.OnCompleted([&](const LoadHandle<TextAsset>&) { inner = AssetManager::LoadAsync<TextAsset>("Assets/a.txt"); });
    EXPECT_FALSE(outer.isDone());  // held, yet not answered inside the call
    Frame();
    ASSERT_TRUE(outer.isDone());
    EXPECT_EQ(outer.result(), first);
    ASSERT_TRUE(inner.valid());
    EXPECT_FALSE(inner.isDone());
    Frame();
    EXPECT_TRUE(inner.isDone());
    EXPECT_EQ(inner.result(), first);
}

TEST_F(AsyncLoadTest, CompletionsFollowRequestOrder) {
    Write("Assets/a.txt", "A");
    Write("Assets/t.json", "{}");
    std::vector<std::string> order;
    // The handles are dropped at once, yet their callbacks must still run. The failed load keeps
    // its place in the order instead of being reported early.
    AssetManager::LoadAsync<TextAsset>("Assets/a.txt").OnCompleted([&](auto&) { order.push_back("text"); });
    AssetManager::LoadAsync<Template>("Assets/missing").OnCompleted([&](auto&) { order.push_back("missing"); });
    AssetManager::LoadAsync<Template>("Assets/t").OnCompleted([&](auto&) { order.push_back("template"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"text", "missing", "template"}));
}

TEST_F(AsyncLoadTest, RepeatLoadsAnswerTheHeldAssetUntilReleased) {
    auto file = Write("Assets/a.txt", "old");
    auto held = AssetManager::Load<TextAsset>("Assets/a.txt");
    // Changes the file behind the held asset, so the text tells where an answer came from: "old"
    // from the held copy, "new" from a fresh read.
    std::ofstream(file, std::ios::trunc) << "new";
    EXPECT_EQ(AssetManager::Load<TextAsset>("Assets/a.txt"), held);
    EXPECT_EQ(AssetManager::Held<TextAsset>("Assets/a.txt"), held);

    EXPECT_TRUE(AssetManager::Release("Assets/a.txt"));
    EXPECT_EQ(AssetManager::Held<TextAsset>("Assets/a.txt"), nullptr);
    EXPECT_EQ(held->text(), "old");  // a copy given out stays valid
    auto fresh = AssetManager::Load<TextAsset>("Assets/a.txt");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->text(), "new");
    EXPECT_FALSE(AssetManager::Release("Assets/never-loaded"));
}

TEST_F(AsyncLoadTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    Write("Assets/a.txt", "A");
    Write("Assets/b.txt", "B");
    auto kept = AssetManager::Load<TextAsset>("Assets/a.txt");
    // The returned pointer is dropped, which leaves the manager as the sole holder of b.txt. a.txt
    // is still held by kept, so one asset is unloaded.
    AssetManager::Load<TextAsset>("Assets/b.txt");
    EXPECT_EQ(AssetManager::heldCount(), 2u);
    EXPECT_EQ(AssetManager::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(AssetManager::Held<TextAsset>("Assets/a.txt"), kept);
    EXPECT_EQ(AssetManager::Held<TextAsset>("Assets/b.txt"), nullptr);
}

TEST_F(AsyncLoadTest, MissingAssetFailsWithTheLogLine) {
    LogCapture log;
    auto h = AssetManager::LoadAsync<Picture>("Assets/Res/animal/9999.png");
    bool called = false;
    h.OnCompleted([&](const LoadHandle<Picture>& done) {
        called = true;
        EXPECT_EQ(done.status(), LoadStatus::Failed);
    });
    Frame();
    EXPECT_TRUE(called);
    EXPECT_TRUE(h.isDone());
    EXPECT_EQ(h.status(), LoadStatus::Failed);
    EXPECT_EQ(h.result(), nullptr);
    EXPECT_EQ(h.error(), "not found");
    // The log line carries the address, the kind and the same reason as error(). A failed load
    // also leaves nothing held.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset \"Assets/Res/animal/9999.png\" failed to load (Picture): not found"));
    EXPECT_EQ(AssetManager::heldCount(), 0u);
    std::ostringstream printed;
    printed << h.status();
    EXPECT_EQ(printed.str(), "Failed");
}

TEST_F(AsyncLoadTest, InvalidAddressFailsWithoutLookingOutside) {
    LogCapture log;
    auto h = AssetManager::LoadAsync<TextAsset>("../etc/passwd");
    Frame();
    EXPECT_EQ(h.status(), LoadStatus::Failed);
    // The reason differs from "not found": the address itself is refused rather than looked up in
    // vain.
    EXPECT_EQ(h.error(), "invalid address");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset \"../etc/passwd\" failed to load (Text): invalid address"));
}

struct MalformedCase {
    const char* json;
    // The whole text, compared exactly: where in the template the problem lies, then why.
    const char* error;
};

TEST_F(AsyncLoadTest, MalformedTemplatesFailWithWhereAndWhy) {
    // The first text has 13 characters and breaks off after the comma, so its error stands at
    // column 14, one past the end. Paths in the other rows count from zero:
    // children[0].components[0] is the first component of the first child.
    const std::vector<MalformedCase> cases = {
        {"{\"name\": \"A\",",
         "malformed JSON: line 1, column 14: syntax error while parsing object key - unexpected end of input; "
         "expected string literal"},
        {"[1, 2]", "root: expected an object"},
        {"{\"children\": 3}", "children: expected an array"},
        {"{\"children\": [{\"components\": [{\"speed\": 1}]}]}", "children[0].components[0]: missing \"type\""},
        {"{\"position\": [1, 2]}", "position: expected [x, y, z]"},
        {"{\"scale\": {\"x\": \"big\"}}", "scale: expected [x, y, z]"},
        {"{\"active\": \"yes\"}", "active: expected true or false"},
        {"{\"layer\": 1.5}", "layer: expected an integer"},
        {"{\"components\": [{\"type\": \"A\", \"enabled\": 1}]}", "components[0].enabled: expected true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Every row uses the same address, so nothing held under it may answer for the new file.
        // When nothing is held, Release just returns false, which is ignored.
        AssetManager::Release("Assets/uiPrefab/Bad");
        Write("Assets/uiPrefab/Bad.json", c.json);
        LogCapture log;
        auto h = AssetManager::LoadAsync<Template>("Assets/uiPrefab/Bad");
        Frame();
        EXPECT_EQ(h.status(), LoadStatus::Failed);
        EXPECT_EQ(h.error(), c.error);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 std::string("asset \"Assets/uiPrefab/Bad\" failed to load (Template): ") + c.error));
    }
}

TEST_F(AsyncLoadTest, SynchronousLoadReportsTheReason) {
    Write("Assets/bad.json", "{");
    LogCapture log;
    std::string error;
    EXPECT_EQ(AssetManager::Load<Template>("Assets/bad", &error), nullptr);
    // Searching backwards from position 0 tests how the text starts; what follows is the JSON
    // parser's own wording. The file has one character, so the error is at column 2.
    EXPECT_EQ(error.rfind("malformed JSON: line 1, column 2: ", 0), 0u) << error;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AsyncLoadTest, ResetDropsHeldAssets) {
    Write("Assets/a.txt", "A");
    AssetManager::Load<TextAsset>("Assets/a.txt");
    // The file is still there; what goes is the manager's hold on the asset.
    Engine::Reset();
    EXPECT_EQ(AssetManager::heldCount(), 0u);
}

}  // namespace
