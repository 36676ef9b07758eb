/*
 * Checks on which frame a DelayedCall callback runs, by stepping frames of known length and
 * recording Time::frameCount when it fires. Calls are made from a component's Update, from the
 * test body between frames, or from inside another callback, and the starting point decides which
 * frame is the earliest possible. The remaining tests cover the order of calls due together and
 * calls that must not run because they were killed or lost their owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/tasks/DelayedCall.h"

using namespace engine;

namespace {

struct Owner : Component {};

// Makes a delayed call from its Update, i.e. during a frame and before the tween update.
struct Caller : Component {
    float delay = 0.f;
    int64_t* firedAt = nullptr;
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        // The pointer is copied into a local so that the callback captures it and not the
        // component, which it then does not need when it fires.
        int64_t* out = firedAt;
        DelayedCall(delay, [out] { *out = Time::frameCount(); });
    }
};

class DelayedCallTest : public WorldTest {};

TEST_F(DelayedCallTest, UnscaledCallsFireAtTheRightFrame) {
    struct Case {
        float delay;
        int frames;  // frames of 0.1 s after the frame the call was made in
    };
    // The frame of the call adds no time to the delay. With steps of 0.1 s, 0.01 s fires one frame
    // later and 0.5 s five frames later, while a zero delay still fires in the same frame. The
    // longer delays would reveal rounding in the summed steps as a result one frame off.
    const Case cases[] = {{0.f, 0},  {0.01f, 1}, {0.1f, 1},  {0.5f, 5},
                          {1.f, 10}, {1.5f, 15}, {1.8f, 18}, {4.f, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        Engine::Reset();
        Time::setTimeScale(0.25f);  // unscaled calls ignore it
        int64_t firedAt = -1;
        auto* caller = GameObject::Create("c")->AddComponent<Caller>();
        caller->delay = c.delay;
        caller->firedAt = &firedAt;
        Frame(0.1f);
        const int64_t made = Time::frameCount();
        // The limit of 50 lies above the longest case of 40. A call that never fires leaves -1 and
        // fails the check instead of looping forever.
        for (int i = 0; i < 50 && firedAt < 0; ++i) Frame(0.1f);
        EXPECT_EQ(firedAt - made, c.frames);
    }
}

TEST_F(DelayedCallTest, ScaledCallsFollowTheTimeScale) {
    Time::setTimeScale(0.5f);
    int64_t scaled = -1, unscaled = -1;
    DelayedCall(
        1.f, [&] { scaled = Time::frameCount(); }, false);
    DelayedCall(1.f, [&] { unscaled = Time::frameCount(); });
    Frames(30, 0.1f);
    // Ten frames of 0.1 s make one second; at half speed the scaled call needs twenty.
    EXPECT_EQ(unscaled, 10);
    EXPECT_EQ(scaled, 20);
}

TEST_F(DelayedCallTest, ZeroDelayMadeDuringTheTweenUpdateFiresNextFrame) {
    std::vector<int64_t> fired;
    // The outer call fires in frame 1. The inner one is made while due calls are being run and has
    // to wait for frame 2, so a chain of zero delays cannot spin within one frame.
    DelayedCall(0.f, [&] {
        fired.push_back(Time::frameCount());
        DelayedCall(0.f, [&] { fired.push_back(Time::frameCount()); });
    });
    Frames(3);
    EXPECT_EQ(fired, (std::vector<int64_t>{1, 2}));
}

TEST_F(DelayedCallTest, CallsDueTogetherRunInTheOrderMade) {
    std::vector<std::string> log;
    // Made first but due last: the order of making decides only between calls that fall due
    // together.
    DelayedCall(0.3f, [&] { log.push_back("late-made long"); });
    DelayedCall(0.2f, [&] { log.push_back("a"); });
    DelayedCall(0.2f, [&] { log.push_back("b"); });
    Frames(2, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late-made long"}));
}

TEST_F(DelayedCallTest, KilledOrOwnerlessCallsNeverRun) {
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    // The calls add 1, 1 and 10, so a total of exactly 10 proves that only the third one ran.
    int runs = 0;
    auto killed = DelayedCall(0.1f, [&] { ++runs; });
    DelayedCall(
        0.1f, [&] { ++runs; }, true, owner);
    auto kept = DelayedCall(
        0.1f, [&] { runs += 10; }, true, owner->gameObject());
    EXPECT_EQ(PendingDelayedCalls(), 3);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    DestroyImmediate(owner);  // only the component: the call owned by the object stays
    Frames(3, 0.1f);
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(PendingDelayedCalls(), 0);
}

}  // namespace
