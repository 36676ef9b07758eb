/*
 * Passes routines to the scheduler, which owns their frames from Register on.
 */
#include "engine/tasks/Routines.h"

namespace engine {

RoutineHandle Routines::Start(OwnerRef owner, Routine routine) {
    return StartKept(std::move(owner), std::move(routine), nullptr);
}

RoutineHandle Routines::StartKept(OwnerRef owner, Routine routine, std::shared_ptr<void> keepAlive) {
    auto handle = routine.Release();
    // A Routine that was moved from has no frame to run.
    if (!handle) return {};
    if (!owner.alive()) {
        // Release gave up ownership, so the frame must be destroyed by hand here.
        handle.destroy();
        return {};
    }
    auto rec = detail::Scheduler::Register(handle, std::move(owner), false);
    // This and the promise's record must be set before Resume, which runs the body at once and may
    // even finish it.
    rec->keepAlive = std::move(keepAlive);
    handle.promise().record = rec;
    RoutineHandle result{rec};
    detail::Scheduler::Resume(rec);
    return result;
}

RoutineHandle Routines::StartEachFrame(OwnerRef owner, std::function<bool()> step) {
    if (!step || !owner.alive()) return {};
    return RoutineHandle{detail::Scheduler::RegisterStep(std::move(owner), std::move(step))};
}

void Routines::StopAll(OwnerRef owner) { detail::Scheduler::StopOwner(owner.key()); }

int Routines::Count() { return detail::Scheduler::RoutineCount(); }

}  // namespace engine
