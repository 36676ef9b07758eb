#pragma once
#include <coroutine>
#include <functional>

#include "engine/tasks/Scheduler.h"

namespace engine {

// What a routine (or Task coroutine) waits for. Waits end in the Routines phase, never in the frame
// in which they began, except a WaitUntil whose predicate already holds, which does not wait at all.
class WaitAwaiter {
  public:
    WaitAwaiter(detail::WaitKind kind, double seconds, std::function<bool()> until = nullptr)
        : kind_(kind), seconds_(seconds), until_(std::move(until)) {}

    bool await_ready() const { return kind_ == detail::WaitKind::Until && (!until_ || until_()); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Arm(*h.promise().record);
    }
    void await_resume() const {}

  private:
    void Arm(detail::CoroutineRecord& rec);

    detail::WaitKind kind_;
    double seconds_;
    std::function<bool()> until_;
};

// Resumes in the next frame.
WaitAwaiter NextFrame();
// Resumes in the first frame at which `seconds` of scaled game time have passed since the wait began
// (the current frame's time counts as already spent). 0 or less waits one frame.
WaitAwaiter WaitSeconds(float seconds);
// Same on real time (Time::realtimeSinceStartup), unaffected by the time scale.
WaitAwaiter WaitSecondsRealtime(float seconds);
// Continues at once when pred() already holds; otherwise checks it once per frame from the next frame on.
WaitAwaiter WaitUntil(std::function<bool()> pred);

}  // namespace engine
