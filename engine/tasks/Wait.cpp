/*
 * Builds the awaiters for the wait functions and, when a coroutine suspends on one, writes the
 * wait into its record, where the scheduler checks it each frame.
 */
#include "engine/tasks/Wait.h"

#include "engine/core/Time.h"

namespace engine {

void WaitAwaiter::Arm(detail::CoroutineRecord& rec) {
    rec.wait = kind_;
    rec.readyFrame = Time::frameCount() + 1;
    switch (kind_) {
        case detail::WaitKind::Seconds:
            // At time 2.0, waiting 0.5 seconds gives a deadline of 2.5. A zero or negative wait is
            // already due, but readyFrame still holds it until the next frame.
            rec.deadline = Time::time() + seconds_;
            break;
        case detail::WaitKind::RealtimeSeconds:
            rec.deadline = Time::realtimeSinceStartup() + seconds_;
            break;
        case detail::WaitKind::Until:
            rec.condition = std::move(until_);
            break;
        default:
            break;
    }
}

WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0.0}; }

WaitAwaiter WaitSeconds(float seconds) { return {detail::WaitKind::Seconds, seconds}; }

WaitAwaiter WaitSecondsRealtime(float seconds) { return {detail::WaitKind::RealtimeSeconds, seconds}; }

WaitAwaiter WaitUntil(std::function<bool()> pred) { return {detail::WaitKind::Until, 0.0, std::move(pred)}; }

}  // namespace engine
