#pragma once
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {

// The resolving side of a Task (a promise): whoever does the work resolves or fails it, on the main thread.
// The task completes in a later frame (see Task). Copies share one task. Only the first Resolve or Fail
// counts; later ones answer false and change nothing. A source dropped unresolved leaves its task pending
// for good: fail it instead when the work is abandoned.
//
//   TaskSource<int> source;
//   Task<int> task = source.task();   // hand this out
//   source.Resolve(42);               // awaiting code continues next frame
template <class T>
class TaskSource {
  public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(state_); }
    bool Resolve(T value) const { return state_->Resolve(std::move(value)); }
    bool Fail(std::string error) const { return state_->Fail(std::move(error)); }
    // True once resolved or failed (the task itself completes a frame later).
    bool settled() const { return state_->settled(); }

  private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class TaskSource<void> {
  public:
    TaskSource() : state_(std::make_shared<detail::TaskState<void>>()) {}

    Task<void> task() const { return Task<void>(state_); }
    bool Resolve() const { return state_->Resolve(); }
    bool Fail(std::string error) const { return state_->Fail(std::move(error)); }
    bool settled() const { return state_->settled(); }

  private:
    std::shared_ptr<detail::TaskState<void>> state_;
};

}  // namespace engine
