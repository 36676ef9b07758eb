#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"

using namespace engine;

// What is still waiting when a run ends must be freed, frames and shared task states alike: a leak here is
// what the sanitizer build reports at exit.
namespace {

struct Owner : Component {};

// Lets a test see whether the frame (or callback) holding it was freed.
using Token = std::shared_ptr<int>;

Task<int> Relay(Task<int> input, [[maybe_unused]] Token token) {
    auto r = co_await input;
    co_return r ? *r : -1;
}

Routine AwaitRelay(Task<int> relay, [[maybe_unused]] Token token, std::vector<int>* seen) {
    auto r = co_await relay;
    seen->push_back(r ? *r : -1);
}

// A task whose source lives in a routine of its own, like a window made by a helper routine.
Task<int> MadeElsewhere(Token token) {
    TaskSource<int> done;
    Routines::Start(nullptr, [done, token]() -> Routine {
        co_await WaitUntil([] { return false; });
        done.Resolve(1);
    });
    return done.task();
}

class WorkInFlightTest : public WorldTest {
  protected:
    static bool AllFreed(const std::vector<std::weak_ptr<int>>& tokens) {
        for (auto& t : tokens)
            if (!t.expired()) return false;
        return true;
    }
    std::vector<std::weak_ptr<int>> tokens;
    Token NewToken() {
        auto t = std::make_shared<int>(0);
        tokens.push_back(t);
        return t;
    }
};

TEST_F(WorkInFlightTest, ResetFreesAChainOfAwaitingFramesAndTheirTasks) {
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    std::vector<int> seen;
    {
        auto made = MadeElsewhere(NewToken());
        auto relay = Relay(made, NewToken());
        Routines::Start(owner, AwaitRelay(relay, NewToken(), &seen));
        TaskSource<int> never;
        Routines::Start(nullptr, AwaitRelay(Relay(never.task(), NewToken()), NewToken(), &seen));
    }
    Frames(3);
    ASSERT_FALSE(AllFreed(tokens));
    Engine::Reset();
    EXPECT_TRUE(AllFreed(tokens));
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WorkInFlightTest, ACallbackOnATaskThatNeverCompletesGoesWithTheTask) {
    {
        TaskSource<int> dropped;
        dropped.task().OnComplete([token = NewToken()](const Result<int>&) {});
        // A task coroutine ended by a reset never completes either.
        auto relay = Relay(dropped.task(), NewToken());
        relay.OnComplete([token = NewToken()](const Result<int>&) {});
        Frame();
    }
    Engine::Reset();
    EXPECT_TRUE(AllFreed(tokens));
}

TEST_F(WorkInFlightTest, ACallbackAddedToACompletedTaskStillRunsWhenTheTaskIsDropped) {
    std::vector<int> seen;
    {
        TaskSource<int> source;
        source.Resolve(5);
        Frame();
        source.task().OnComplete([&seen, token = NewToken()](const Result<int>& r) { seen.push_back(*r); });
    }
    Frame();
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_TRUE(AllFreed(tokens));
}

}  // namespace
