/*
 * Checks when the outcome of a Task reaches those waiting for it. A TaskSource is the producing
 * side: Resolve or Fail only records the outcome, and the next Frame completes the task and runs
 * its awaiting routines and callbacks. Awaiting gives a Result that holds either the value or an
 * error text. Task coroutines begin running when they are called, and their own return passes
 * through the same delay, so every task in a chain adds a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"

using namespace engine;

namespace {

struct Owner : Component {};

// Logs "r=7" for a value and "a!no file" for an error, so one string shows both the kind of
// outcome and its content.
Routine AwaitInto(Task<int> task, std::vector<std::string>* log, std::string name) {
    auto r = co_await task;
    log->push_back(name + (r ? "=" + std::to_string(*r) : "!" + r.error()));
}

// An error is passed on at once with a prefix, while a value waits one more frame before it is
// doubled. An input of 21 thus gives 42, one frame after the input arrived.
Task<int> DoubleLater(Task<int> input) {
    auto r = co_await input;
    if (!r) co_return Failure{"input failed: " + r.error()};
    co_await NextFrame();
    co_return *r * 2;
}

Task<void> WaitTwoFrames(int* steps) {
    co_await NextFrame();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

class TaskTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        owner = GameObject::Create("owner")->AddComponent<Owner>();
    }
    Owner* owner = nullptr;
};

TEST_F(TaskTest, ContinuationNeverRunsInsideResolveButInTheNextFrame) {
    TaskSource<int> source;
    std::vector<std::string> log;
    Routines::Start(owner, AwaitInto(source.task(), &log, "r"));
    // Added after the routine began to wait, so it also runs after it.
    source.task().OnComplete([&](const Result<int>& r) { log.push_back("cb=" + std::to_string(*r)); });
    Frame();
    EXPECT_TRUE(source.Resolve(7));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(source.task().IsDone());  // the outcome shows with the continuations
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r=7", "cb=7"}));
    EXPECT_TRUE(source.task().IsSucceeded());
    EXPECT_EQ(source.task().value(), 7);
}

TEST_F(TaskTest, ResolvedDuringAFrameCompletesOnTheNextOneNotLaterInTheSame) {
    TaskSource<int> first, second;
    std::vector<std::string> log;
    Routines::Start(owner, AwaitInto(second.task(), &log, "second"));
    // A continuation of `first` resolves `second` inside the Routines phase.
    first.task().OnComplete([&](const Result<int>&) { second.Resolve(2); });
    // The first frame completes this task, and its callback resolves the other one during that
    // same frame. If completions were worked off until none remained, the log would be filled one
    // frame too early.
    first.Resolve(1);
    Frame();
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"second=2"});
}

TEST_F(TaskTest, TasksCompleteInTheOrderTheyWereResolved) {
    TaskSource<int> a, b, c;
    std::vector<std::string> log;
    Routines::Start(owner, AwaitInto(a.task(), &log, "a"));
    Routines::Start(owner, AwaitInto(b.task(), &log, "b"));
    Routines::Start(owner, AwaitInto(c.task(), &log, "c"));
    b.task().OnComplete([&](const Result<int>&) { log.push_back("b-callback"); });
    // The outcomes are set in the order c, a, b, which differs from the order of starting.
    // Failures queue up just like values, and those waiting on one task run in the order they were
    // added.
    c.Resolve(3);
    a.Fail("no file");
    b.Resolve(2);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"c=3", "a!no file", "b=2", "b-callback"}));
}

TEST_F(TaskTest, FailureReachesTheAwaitingRoutineAsAnError) {
    TaskSource<int> source;
    std::vector<std::string> log;
    Routines::Start(owner, AwaitInto(DoubleLater(source.task()), &log, "double"));
    source.Fail("missing asset");
    // The error passes through two tasks: the source completes in the first frame and DoubleLater
    // in the second, so three frames are enough.
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"double!input failed: missing asset"});
    EXPECT_TRUE(source.task().IsFailed());
    EXPECT_EQ(source.task().error(), "missing asset");
}

TEST_F(TaskTest, OnlyTheFirstOutcomeCounts) {
    TaskSource<int> source;
    EXPECT_TRUE(source.Resolve(1));
    // No frame has run yet, so the first outcome is fixed when it is recorded and not when the
    // task completes.
    EXPECT_FALSE(source.Resolve(2));
    EXPECT_FALSE(source.Fail("late"));
    Frame();
    EXPECT_EQ(source.task().value(), 1);
    EXPECT_TRUE(source.task().error().empty());
}

TEST_F(TaskTest, TaskCoroutineResultReachesAwaiterAFrameAfterItReturns) {
    TaskSource<int> source;
    Task<int> doubled = DoubleLater(source.task());
    std::vector<std::string> log;
    Routines::Start(owner, AwaitInto(doubled, &log, "d"));
    source.Resolve(21);
    Frame();  // DoubleLater gets 21 and waits a frame
    Frame();  // it returns 42; completion is seen next frame
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(doubled.IsDone());
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"d=42"});
}

TEST_F(TaskTest, SeveralInFlightAtOnce) {
    TaskSource<int> a, b;
    std::vector<std::string> log;
    Routines::Start(owner, [&]() -> Routine {
        Task<int> ta = a.task(), tb = b.task();
        auto rb = co_await tb;
        auto ra = co_await ta;  // already complete: no extra frame
        log.push_back("sum=" + std::to_string(*ra + *rb) + "@" + std::to_string(Time::frameCount()));
    });
    // Nothing is resolved in frame 1, a completes in frame 2 and b in frame 3. The routine waits
    // for b first, then takes a without a further wait and logs 1 + 2 in frame 3.
    Frame();
    a.Resolve(1);
    Frame();
    b.Resolve(2);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"sum=3@3"});
}

TEST_F(TaskTest, VoidTaskCoroutineWaitsAndCompletes) {
    int steps = 0;
    Task<void> task = WaitTwoFrames(&steps);
    bool done = false;
    task.OnComplete([&](const Result<void>& r) { done = r.ok(); });
    // The coroutine was already at its first wait when the call returned, so two frames finish
    // both steps. Its completion shows in the third.
    Frames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, ExceptionInTaskCoroutineFailsTheTask) {
    LogCapture logs;
    // The lambda is called on the spot and captures nothing, so the coroutine does not depend on
    // the temporary lambda object. It throws in the first frame and the task counts as failed in
    // the second.
    Task<int> task = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("bad data");
    }();
    Frames(2);
    EXPECT_TRUE(task.IsFailed());
    EXPECT_EQ(task.error(), "bad data");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Task failed: bad data"));
}

TEST_F(TaskTest, CallbackOnCompletedTaskRunsNextFrame) {
    TaskSource<std::string> source;
    source.Resolve("x");
    Frame();
    std::string seen;
    // Even on a finished task the callback waits for a frame, so the code after OnComplete always
    // runs before it. A co_await on a finished task, in contrast, continues directly.
    source.task().OnComplete([&](const Result<std::string>& r) { seen = *r; });
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_EQ(seen, "x");
}

TEST_F(TaskTest, OwnersGuardCallbacksAndAwaitingRoutines) {
    TaskSource<int> source;
    std::vector<std::string> log;
    auto* other = GameObject::Create("other")->AddComponent<Owner>();
    Routines::Start(other, AwaitInto(source.task(), &log, "routine"));
    // The second argument ties the callback to an owner. Once that owner is destroyed, the
    // callback and the routine it started are both dropped, and only the callback without an owner
    // runs.
    source.task().OnComplete([&](const Result<int>&) { log.push_back("owned callback"); }, other);
    source.task().OnComplete([&](const Result<int>&) { log.push_back("free callback"); });
    DestroyImmediate(other->gameObject());
    source.Resolve(1);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"free callback"});
}

TEST_F(TaskTest, EmptyTaskFailsAtOnce) {
    std::vector<std::string> log;
    // A default-made task has no source that could ever complete it, so awaiting it yields an
    // error at once instead of suspending for good. No Frame is needed before the check.
    Routines::Start(owner, AwaitInto(Task<int>(), &log, "empty"));
    EXPECT_EQ(log, std::vector<std::string>{"empty!empty task"});
}

}  // namespace
