/*
 * Separates settling a task from completing it. Settle stores the outcome and posts Complete to
 * the scheduler, which publishes the status in a later frame and then runs the waiting
 * continuations in the order they were added.
 */
#include "engine/tasks/TaskState.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

namespace engine::detail {

const std::string& TaskStateBase::error() const {
    static const std::string none;
    return status_ == TaskStatus::Failed ? error_ : none;
}

void TaskStateBase::AddContinuation(std::function<void()> fn) {
    if (status_ != TaskStatus::Pending) {
        // Continuations may hold the state only weakly: keep it alive until this one has run.
        Scheduler::Post([self = shared_from_this(), fn = std::move(fn)] { fn(); });
        return;
    }
    continuations_.push_back(std::move(fn));
}

bool TaskStateBase::Settle(bool ok, std::string error) {
    if (settled_) return false;
    settled_ = true;
    settledOk_ = ok;
    error_ = std::move(error);
    Scheduler::Post([self = shared_from_this()] { self->Complete(); });
    return true;
}

void TaskStateBase::Complete() {
    // Set before the continuations run, because they read the outcome through result(), which
    // reports "task not complete" while the status is Pending.
    status_ = settledOk_ ? TaskStatus::Succeeded : TaskStatus::Failed;
    // A continuation added while these run sees a completed status and is posted, so the list
    // being walked does not grow.
    auto run = std::move(continuations_);
    continuations_.clear();
    for (auto& fn : run) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Task continuation failed: ") + e.what());
        }
    }
}

}  // namespace engine::detail
