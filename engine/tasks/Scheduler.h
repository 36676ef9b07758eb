#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/OwnerRef.h"

// The main-thread scheduler behind Routines, Task and TaskSource. Game code uses those; this header is
// the engine side they share.
namespace engine::detail {

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, Until, Task, EachFrame };

// One live routine or task coroutine (or a per-frame callback) and what it waits for.
struct CoroutineRecord {
    uint64_t id = 0;
    std::coroutine_handle<> handle;  // empty for a per-frame callback
    OwnerRef owner;
    bool isTask = false;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
    WaitKind wait = WaitKind::None;
    int64_t readyFrame = 0;  // never resumed before this frame
    double deadline = 0.0;
    std::function<bool()> condition;  // Until: the predicate; EachFrame: the step
    std::shared_ptr<void> keepAlive;  // the lambda whose call made the coroutine
};

// Every engine coroutine's promise carries its record, so awaitables can tell the scheduler what they wait
// for.
struct PromiseBase {
    std::shared_ptr<CoroutineRecord> record;
};

class Scheduler {
  public:
    using RecordPtr = std::shared_ptr<CoroutineRecord>;

    // Time differences below this count as reached: frame times are floats summed into doubles.
    static constexpr double kTimeEpsilon = 1e-5;

    static RecordPtr Register(std::coroutine_handle<> handle, OwnerRef owner, bool isTask);
    static RecordPtr RegisterStep(OwnerRef owner, std::function<bool()> step);
    // Runs the coroutine up to its next wait (or its end); a stop asked for meanwhile takes effect then.
    static void Resume(const RecordPtr& rec);
    // Resumes a coroutine whose awaited task completed, unless it was stopped or its owner died.
    static void ResumeAfterTask(const std::weak_ptr<CoroutineRecord>& rec);
    static void Stop(const RecordPtr& rec);
    static void StopOwner(const void* key);
    // Called by the final awaiter once the coroutine's frame is gone.
    static void Finished(const RecordPtr& rec);
    // Runs fn in the Routines phase of a later frame, after everything posted before it.
    static void Post(std::function<void()> fn);
    static int RoutineCount();
    static void EnsureInstalled();

  private:
    static void RunRoutinesPhase();
    static void RunStep(const RecordPtr& rec);
    static void Drop(const RecordPtr& rec);
    static void Reset();
};

// Ends every engine coroutine: the frame is freed at once and the scheduler told.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        auto rec = std::move(h.promise().record);
        h.destroy();
        if (rec) Scheduler::Finished(rec);
    }
    void await_resume() noexcept {}
};

}  // namespace engine::detail
