#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "sdk/core/ErrorInfo.h"
#include "sdk/core/TavikSdkDispatcher.h"

using namespace tavik;

namespace {

class Dispatcher : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        d = TavikSdkDispatcher::Create();
    }
    // One frame of `ms` milliseconds; the dispatcher steps on its frame hook.
    void Ms(float ms) { Frame(ms / 1000.f); }
    TavikSdkDispatcher* d = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Dispatcher, LivesOnAKeptObjectNamedForIt) {
    auto* obj = engine::GameObject::Find("TavikSdkDispatcher");
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->keptAcrossLoads());
}

TEST_F(Dispatcher, OtherThreadsActionsRunNextFrameOnTheMainThreadInOrder) {
    const auto main = std::this_thread::get_id();
    d->Enqueue([&] { log.push_back("first"); });
    std::thread t([&] {
        for (int i = 0; i < 3; ++i)
            d->Enqueue([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                log.push_back("t" + std::to_string(i));
            });
    });
    t.join();
    EXPECT_TRUE(log.empty());
    Ms(16);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "t0", "t1", "t2"}));
}

TEST_F(Dispatcher, AnActionEnqueuedByAnActionRunsInTheSameStep) {
    d->Enqueue([&] {
        log.push_back("outer");
        d->Enqueue([&] { log.push_back("inner"); });
    });
    Ms(16);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(Dispatcher, AFailingActionStopsTheStepAndTheRestRunsNextFrame) {
    d->AddTimer(0, 0, {"tick", [&] { log.push_back("tick"); }});
    d->Enqueue([] { throw std::runtime_error("bad"); });
    d->Enqueue([&] { log.push_back("after"); });
    Ms(16);
    EXPECT_TRUE(log.empty());  // timers are not advanced in that frame either
    Ms(16);
    EXPECT_EQ(log, (std::vector<std::string>{"after", "tick"}));
}

TEST_F(Dispatcher, TimerTable) {
    struct Case {
        int dt;
        int repeat;
        std::vector<float> frames;
        int runs;
        bool left;
    };
    const std::vector<Case> cases = {
        {1000, 1, {500, 250, 249}, 0, true},             // 999 ms: not yet
        {1000, 1, {500, 250, 250, 500, 600}, 1, false},  // once at 1000, then gone
        {100, 3, {100, 100, 100, 100, 100}, 3, false},
        {100, 0, {100, 100, 100, 100, 100}, 5, true},
        {100, -1, {100, 100, 100, 100}, 4, true},
        {0, 2, {1, 1, 1}, 2, false},  // a period of 0 runs every frame
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        int runs = 0;
        const std::string key = "case" + std::to_string(i);
        d->AddTimer(c.dt, c.repeat, {key, [&] { ++runs; }});
        for (float ms : c.frames) Ms(ms);
        EXPECT_EQ(runs, c.runs) << "case " << i;
        EXPECT_EQ(d->timers().size(), c.left ? 1u : 0u) << "case " << i;
        d->RemoveTimer({key, nullptr});
    }
}

TEST_F(Dispatcher, AOneShotTimerIsGoneBeforeItsCallbackRuns) {
    size_t during = 99;
    d->AddTimer(10, 1, {"once", [&] { during = d->timers().size(); }});
    Ms(10);
    EXPECT_EQ(during, 0u);
}

TEST_F(Dispatcher, ArmingAnEqualKeyRestartsTheTimerWithTheNewValues) {
    int a = 0, b = 0;
    d->AddTimer(5000, 1, {"save", [&] { ++a; }});
    Ms(4000);
    d->AddTimer(3000, 2, {"save", [&] { ++b; }});  // debounce: count restarts, new period, repeat and action
    EXPECT_EQ(d->timers().size(), 1u);
    Ms(2000);
    EXPECT_EQ(a + b, 0);
    Ms(1000);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d->timers().at(0).repeat, 1);
}

TEST_F(Dispatcher, UniqueKeysNeverMergeAndATimerAddedByACallbackWaits) {
    int runs = 0;
    auto a = TimerCallback::Unique("jump", [&] { ++runs; });
    auto b = TimerCallback::Unique("jump", [&] { ++runs; });
    EXPECT_FALSE(a == b);
    d->AddTimer(10, 1, a);
    d->AddTimer(10, 1, b);
    EXPECT_EQ(d->timers().size(), 2u);
    d->AddTimer(10, 1, {"spawner", [&] { d->AddTimer(0, 1, {"child", [&] { runs += 10; }}); }});
    Ms(10);
    EXPECT_EQ(runs, 2);
    Ms(1);
    EXPECT_EQ(runs, 12);
}

TEST_F(Dispatcher, AFailingTimerEndsTheWalkAndAOneShotDoesNotReturn) {
    int other = 0;
    d->AddTimer(10, 0, {"other", [&] { ++other; }});
    d->AddTimer(10, 1, {"bad", [] { throw std::runtime_error("x"); }});
    Ms(10);  // the walk goes from the last timer: "bad" fails first
    EXPECT_EQ(other, 0);
    EXPECT_EQ(d->timers().size(), 1u);
    Ms(10);
    EXPECT_EQ(other, 1);
}

TEST(ErrorInfoText, PrivacyRefusalTextHasNothingAdded) {
    EXPECT_EQ(ErrorInfo(-1, "用户不同意隐私协议").ToString(), "errCode=-1, errMsg=用户不同意隐私协议");
    EXPECT_EQ(ErrorInfo().ToString(), "errCode=0, errMsg=");
    try {
        throw ErrorInfo(4006, "expired");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "expired");
    }
}
