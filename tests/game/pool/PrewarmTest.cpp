/*
 * Checks that the pool can fill a tag's idle list ahead of use, spreading the copies over frames.
 * PrewarmPoolAsync returns a task with a count, marks the tag so that a repeat does nothing, and
 * may call back with the number made. The cases cover a full run, a list that already has objects,
 * a request for none, an unknown template and a take that follows.
 */
#include <gtest/gtest.h>

#include "PoolTestFixture.h"
#include "engine/core/Log.h"

namespace {

using engine::GameObject;

class PrewarmTest : public PoolTest {
  protected:
    void SetUp() override {
        PoolTest::SetUp();
        Write("Assets/uiPrefab/WinRankItem.json", R"({"name": "WinRankItem"})");
    }
};

TEST_F(PrewarmTest, PrewarmingMakesOneIdleCopyPerFrameThenLogsAndCallsBack) {
    engine::LogCapture log;
    // Starts at -1 so that a callback that never came can be told from one that reported 0.
    int heard = -1;
    const std::string tag = game::PoolManager::Tag_WinRankItem;
    auto task = pool->PrewarmPoolAsync(tag, 10, "uiPrefab/WinRankItem.json", [&](int32_t n) { heard = n; });
    // Stops at the first copy, so the next single frame can be measured on its own.
    for (int i = 0; i < 5 && pool->IdleCount(tag) == 0; ++i) Frame();  // the template arrives
    size_t before = pool->IdleCount(tag);
    EXPECT_EQ(before, 1u);
    Frame();
    EXPECT_EQ(pool->IdleCount(tag), before + 1);  // one per frame
    // Two of the ten copies exist by now; twelve frames leave room for the other eight and for the
    // completion.
    Frames(12);
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.value(), 10);
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(pool->IdleCount(tag), 10u);
    for (const auto& obj : pool->poolDictionary[tag]) {
        EXPECT_EQ(obj->name(), tag);
        EXPECT_FALSE(obj->activeSelf());
        EXPECT_EQ(obj->parentObject(), pool->gameObject());
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "对象池 'WinRankItem' 异步预热完成，创建了 10 个对象"));

    // Once per tag per run.
    auto again = pool->PrewarmPoolAsync(tag, 10, "uiPrefab/WinRankItem.json");
    Frames(5);
    // The answer counts what this call made, so it is 0 although ten objects are idle.
    EXPECT_EQ(again.value(), 0);
    EXPECT_EQ(pool->IdleCount(tag), 10u);
}

TEST_F(PrewarmTest, ATagWhoseListAlreadyHoldsObjectsIsMarkedAndAnswersItsSize) {
    for (int i = 0; i < 3; ++i) {
        GameObject* obj = GameObject::Create("nongchang");
        pool->ReturnObject("nongchang", obj);
    }
    int heard = -1;
    auto task =
        pool->PrewarmPoolAsync("nongchang", 1, "3dScene/nongchang.json", [&](int32_t n) { heard = n; });
    Frame();
    // Here the answer is the size of the existing list. The template file for this tag is never
    // written, so the result does not depend on loading it.
    EXPECT_EQ(task.value(), 3);
    // Nothing was created, so the callback is not called.
    EXPECT_EQ(heard, -1);
    EXPECT_TRUE(pool->PrewarmPoolDic["nongchang"]);
    EXPECT_EQ(pool->IdleCount("nongchang"), 3u);
}

TEST_F(PrewarmTest, NothingToMakeAnswersZero) {
    engine::LogCapture log;
    auto none = pool->PrewarmPoolAsync("Gold", 0, "3dEffect/Gold.json");
    Frame();
    EXPECT_EQ(none.value(), 0);
    EXPECT_EQ(pool->PrewarmPoolDic.count("Gold"), 0u);  // not marked: a later prewarm still works

    auto missing = pool->PrewarmPoolAsync("ghost", 2, "3dEffect/ghost.json");
    Frames(5);
    // A template that can't be found still ends the task normally, with 0 and an error in the log.
    ASSERT_TRUE(missing.IsSucceeded());
    EXPECT_EQ(missing.value(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefab for tag ghost not found."));
}

TEST_F(PrewarmTest, APrewarmedCopyIsTakenByTheNextTake) {
    auto task = pool->PrewarmPoolAsync("Gold", 1, "3dEffect/Gold.json");
    Frames(4);
    ASSERT_EQ(pool->IdleCount("Gold"), 1u);
    GameObject* idle = pool->poolDictionary["Gold"][0].get();
    // Getting the same pointer back shows that the take used the idle copy and did not load and
    // build another.
    EXPECT_EQ(Take("Gold", "3dEffect/Gold.json"), idle);
}

}  // namespace
