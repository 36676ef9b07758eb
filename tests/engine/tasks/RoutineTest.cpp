/*
 * Steps coroutines started through Routines frame by frame and checks when they resume, in which
 * order, and when their frames are freed. Start runs a routine up to its first wait before it
 * returns; after that a frame resumes it at most once, until it ends, is stopped or loses its
 * owner. Helper coroutines count or log their steps, so a test can compare exact numbers after
 * each Frame. A shared flag or an expired weak pointer shows that a coroutine's memory is really
 * gone, not just skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Wait.h"

using namespace engine;

namespace {

struct Owner : Component {};

// Sets its flag when the coroutine frame that holds it is freed.
struct FreedFlag {
    // Shared with the test, so the flag can still be read after the coroutine frame is gone. Tests
    // that do not care pass null.
    std::shared_ptr<bool> freed;
    ~FreedFlag() {
        if (freed) *freed = true;
    }
};

// Counts before each wait, so the count is 1 as soon as Start returns. The loop has no exit, which
// means the guard's destructor can run only when the suspended frame is destroyed from outside.
Routine CountFrames(int* count, std::shared_ptr<bool> freed) {
    FreedFlag guard{std::move(freed)};
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

// The name is taken by value because parameters live in the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait. The log is only pointed to and must
// outlive the routine.
Routine Record(std::vector<std::string>* log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(name + std::to_string(i));
        co_await NextFrame();
    }
}

class RoutineTest : public WorldTest {};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int count = 0;
    auto handle = Routines::Start(owner, CountFrames(&count, nullptr));
    EXPECT_EQ(count, 1);
    Frame();
    EXPECT_EQ(count, 2);
    Frames(5);
    // One step at the start and one for each of the six frames since.
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutineOfDestroyedOwnerNeverResumesAndIsFreed) {
    struct Case {
        const char* name;
        bool destroyObject;  // destroy the owner's object rather than the component
    };
    for (Case c : {Case{"component", false}, Case{"object", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        auto* obj = GameObject::Create("owner");
        auto* owner = obj->AddComponent<Owner>();
        int count = 0;
        auto freed = std::make_shared<bool>(false);
        auto handle = Routines::Start(owner, CountFrames(&count, freed));
        Frame();
        ASSERT_EQ(count, 2);
        if (c.destroyObject)
            Destroy(obj);
        else
            Destroy(owner);
        Frames(3);
        // Destroy is deferred to the end of the frame, so the routine resumed once more in that frame.
        EXPECT_EQ(count, 3);
        EXPECT_TRUE(*freed);
        EXPECT_FALSE(handle.IsRunning());
        // The routine must also leave the list, not merely be passed over on each frame.
        EXPECT_EQ(Routines::Count(), 0);
    }
}

TEST_F(RoutineTest, DestroyedOwnerStartsNothing) {
    auto* obj = GameObject::Create("owner");
    auto* owner = obj->AddComponent<Owner>();
    DestroyImmediate(obj);
    int count = 0;
    // The owner has to be checked before the first step runs, because a live owner would already
    // give a count of 1 here.
    auto handle = Routines::Start(owner, CountFrames(&count, nullptr));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopAndStopAllOfOwner) {
    auto* a = GameObject::Create("a")->AddComponent<Owner>();
    auto* b = GameObject::Create("b")->AddComponent<Owner>();
    int a1 = 0, a2 = 0, b1 = 0;
    auto freed = std::make_shared<bool>(false);
    auto h1 = Routines::Start(a, CountFrames(&a1, freed));
    Routines::Start(a, CountFrames(&a2, nullptr));
    Routines::Start(b, CountFrames(&b1, nullptr));
    Routines::Stop(h1);
    EXPECT_TRUE(*freed);  // a suspended routine is freed at once
    Frame();
    EXPECT_EQ(a1, 1);
    EXPECT_EQ(a2, 2);
    // Affects only the routines of this owner: a2 stays at 2 while b1 moves on to 3.
    Routines::StopAll(a);
    Frame();
    EXPECT_EQ(a2, 2);
    EXPECT_EQ(b1, 3);
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsToItsNextWait) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    std::vector<std::string> log;
    // The routine needs its own handle, but Start returns that only after the first step has run.
    // The handle therefore sits in shared storage, and the routine waits a frame before using it,
    // by which time it has been assigned.
    auto self = std::make_shared<RoutineHandle>();
    *self = Routines::Start(owner, [&log, self]() -> Routine {
        co_await NextFrame();
        // The coroutine is executing at this point, so its frame cannot be freed yet. It carries
        // on to its next wait and ends there.
        self->Stop();
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    });
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(self->IsRunning());
}

TEST_F(RoutineTest, ResumeInStartOrderAndNeverTwiceInOneFrame) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    std::vector<std::string> log;
    Routines::Start(owner, Record(&log, "b", 3));
    Routines::Start(owner, [&log, owner]() -> Routine {
        co_await NextFrame();
        // Started during the Routines phase: runs to its first wait now and resumes only next frame.
        Routines::Start(owner, Record(&log, "c", 2));
        log.push_back("a");
    });
    Routines::Start(owner, Record(&log, "d", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "d0"}));
    // The resumes follow the order of starting: b, then the unnamed routine, then d. The nested
    // start logs c0 in the middle of the unnamed routine's step, before its own "a".
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "d0", "b1", "c0", "a", "d1"}));
    // d is resumed here as well, but it has used up its two steps and ends without logging.
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "d0", "b1", "c0", "a", "d1", "b2", "c1"}));
}

TEST_F(RoutineTest, TimedWaitsEndAtTheRightFrame) {
    struct Case {
        const char* name;
        bool realtime;
        float seconds;
        float scale;
        int frames;  // frames of 0.1 s until the routine continues
    };
    // A wait ends on the first frame whose summed time reaches it: 0.25 s takes three frames of
    // 0.1 s, and 1 s at half speed takes twenty of 0.05 s. Realtime waits ignore the scale, and a
    // wait of zero still costs one frame.
    const Case cases[] = {
        {"scaled 1 s", false, 1.f, 1.f, 10},
        {"scaled 1 s at half speed", false, 1.f, 0.5f, 20},
        {"scaled 0.25 s", false, 0.25f, 1.f, 3},
        {"scaled 0 s waits a frame", false, 0.f, 1.f, 1},
        {"realtime 1 s at half speed", true, 1.f, 0.5f, 10},
        {"realtime 0.3 s", true, 0.3f, 1.f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        Time::setTimeScale(c.scale);
        auto* owner = GameObject::Create("a")->AddComponent<Owner>();
        int64_t resumedAt = -1;
        Frame(0.1f);  // start mid-run, after some time has passed
        const int64_t startFrame = Time::frameCount();
        Routines::Start(owner, [&resumedAt, c]() -> Routine {
            if (c.realtime)
                co_await WaitSecondsRealtime(c.seconds);
            else
                co_await WaitSeconds(c.seconds);
            resumedAt = Time::frameCount();
        });
        // Forty frames are twice the longest case, so a wait that never ends shows up as a wrong
        // number and not as a hang.
        for (int i = 0; i < 40 && resumedAt < 0; ++i) Frame(0.1f);
        EXPECT_EQ(resumedAt - startFrame, c.frames);
    }
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndSkipsWhenAlreadyTrue) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    int checks = 0;
    bool flag = false;
    std::vector<std::string> log;
    Routines::Start(owner, [&]() -> Routine {
        // A condition that already holds when the wait begins costs no frame, so "immediate" is
        // logged before Start returns.
        co_await WaitUntil([] { return true; });
        log.push_back("immediate");
        co_await WaitUntil([&] {
            ++checks;
            return flag;
        });
        log.push_back("flag");
    });
    EXPECT_EQ(log, std::vector<std::string>{"immediate"});
    EXPECT_EQ(checks, 1);  // the first check happens when the wait begins
    Frames(3);
    EXPECT_EQ(checks, 4);
    // The fifth check sees the flag and ends the wait. The count staying at 5 after one more frame
    // shows that the condition is not called again.
    flag = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "flag"}));
    Frame();
    EXPECT_EQ(checks, 5);
}

TEST_F(RoutineTest, LambdaCapturesLiveUntilTheRoutineEnds) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    auto data = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> weak = data;
    std::string seen;
    // A coroutine lambda reaches its captures through the lambda object and not through its own
    // frame, so Start must keep that object alive beyond this statement. Moving the pointer in
    // leaves the lambda as its only holder, which lets the weak pointer tell when the lambda is
    // freed.
    Routines::Start(owner, [data = std::move(data), &seen]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        seen = *data;
    });
    Frame();
    EXPECT_FALSE(weak.expired());
    Frame();
    EXPECT_EQ(seen, "kept");
    EXPECT_TRUE(weak.expired());
}

TEST_F(RoutineTest, EscapingExceptionEndsRoutineWithErrorLog) {
    LogCapture logs;
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    auto handle = Routines::Start(owner, []() -> Routine {
        // With this wait the exception is thrown while a frame is running, not inside Start. It
        // must end only this routine and not escape from Frame.
        co_await NextFrame();
        throw std::runtime_error("boom");
    });
    Frame();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Routine failed: boom"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, EachFrameCallbackRunsAtOnceThenPerFrameUntilFalse) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    int calls = 0;
    // Returns true at calls 1 and 2 and false at call 3, so three of the five frames find nothing
    // left to call.
    auto handle = Routines::StartEachFrame(owner, [&] { return ++calls < 3; });
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(handle.IsRunning());

    int other = 0;
    Routines::StartEachFrame(owner, [&] { return ++other > 0; });
    // The object goes at the end of the next frame, so the callback still runs once more, from 1
    // to 2.
    Destroy(owner->gameObject());
    Frames(3);
    EXPECT_EQ(other, 2);
}

TEST_F(RoutineTest, ResetFreesEveryRoutine) {
    auto* owner = GameObject::Create("a")->AddComponent<Owner>();
    int count = 0;
    auto freed = std::make_shared<bool>(false);
    Routines::Start(owner, CountFrames(&count, freed));
    // A routine may be started without an owner. Nothing but its own end, a stop or a reset then
    // finishes it, so the reset has to cover it too. Both routines add to the same count, which
    // stays at 2 afterwards.
    Routines::Start(nullptr, CountFrames(&count, nullptr));
    Engine::Reset();
    EXPECT_TRUE(*freed);
    EXPECT_EQ(Routines::Count(), 0);
    Frame();
    EXPECT_EQ(count, 2);
}

}  // namespace
