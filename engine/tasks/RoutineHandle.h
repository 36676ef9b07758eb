#pragma once
#include <memory>

#include "engine/tasks/Scheduler.h"

namespace engine {

// Names one started routine. Copies name the same routine; a default handle names none.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::CoroutineRecord> rec) : rec_(std::move(rec)) {}

    // True until the routine ends, is stopped or its owner is destroyed (noticed at the next frame).
    bool IsRunning() const;
    // Stops it; it never resumes again. A routine that stops itself runs on to its next wait.
    void Stop() const;

  private:
    std::weak_ptr<detail::CoroutineRecord> rec_;
};

}  // namespace engine
