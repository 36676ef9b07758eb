#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tasks/OwnerRef.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"

namespace engine {

// Starts and stops routines. Routines run on the main thread in the Routines phase of the frame (after
// the component updates): first finished async work (Task continuations), then the routines whose wait is
// over, in the order they were started.
//
// Each routine belongs to an owner (a component or an object, or none). Once the owner is destroyed the
// routine never resumes again: it is freed, without running any further code, the next time the
// scheduler looks at it. Deactivating or disabling the owner does not stop it.
class Routines {
  public:
    // Runs the routine at once up to its first wait, then resumes it as its waits end. An owner that is
    // already destroyed starts nothing.
    static RoutineHandle Start(OwnerRef owner, Routine routine);

    // Same for a lambda coroutine: the lambda (and so its captures) is kept alive until the routine ends.
    //   Routines::Start(this, [this, n = 3]() -> Routine { co_await WaitSeconds(n); Done(); });
    template <class F>
    requires std::is_invocable_r_v<Routine, F&>
    static RoutineHandle Start(OwnerRef owner, F fn) {
        auto holder = std::make_shared<F>(std::move(fn));
        return StartKept(std::move(owner), (*holder)(), holder);
    }

    // The callback form: calls step at once and then once per frame in the Routines phase while it answers
    // true (and the owner lives).
    static RoutineHandle StartEachFrame(OwnerRef owner, std::function<bool()> step);

    static void Stop(const RoutineHandle& routine) { routine.Stop(); }
    // Stops every routine started with exactly this owner.
    static void StopAll(OwnerRef owner);
    // Routines (and per-frame callbacks) still alive.
    static int Count();

  private:
    static RoutineHandle StartKept(OwnerRef owner, Routine routine, std::shared_ptr<void> keepAlive);
};

}  // namespace engine
