/*
 * Looks through a weak pointer, so once the record is gone Stop does nothing.
 */
#include "engine/tasks/RoutineHandle.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    auto rec = rec_.lock();
    return rec && !rec->done && !rec->stopRequested;
}

void RoutineHandle::Stop() const {
    if (auto rec = rec_.lock()) detail::Scheduler::Stop(rec);
}

}  // namespace engine
