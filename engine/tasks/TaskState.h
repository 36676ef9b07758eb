#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Result.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Failed };

namespace detail {

// What a Task and its TaskSource (or its coroutine) share. Settling records the outcome; the task
// completes in the Routines phase of a later frame: only then do status, value and continuations show.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
  public:
    virtual ~TaskStateBase() = default;

    TaskStatus status() const { return status_; }
    // The failure's text once Failed; empty before.
    const std::string& error() const;
    bool settled() const { return settled_; }
    // Runs fn once the task has completed; never inside this call (a completed task runs it next frame).
    // The state keeps fn until then, so fn must hold the state only weakly: a task that never completes
    // would otherwise never be freed.
    void AddContinuation(std::function<void()> fn);

  protected:
    bool Settle(bool ok, std::string error);

  private:
    void Complete();

    TaskStatus status_ = TaskStatus::Pending;
    bool settled_ = false;
    bool settledOk_ = false;
    std::string error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
  public:
    bool Resolve(T value) {
        if (settled()) return false;
        value_ = std::move(value);
        return Settle(true, {});
    }
    bool Fail(std::string error) { return Settle(false, std::move(error)); }
    // The value; only meaningful once Succeeded.
    const T& value() const { return *value_; }
    Result<T> result() const {
        if (status() == TaskStatus::Succeeded) return Result<T>(*value_);
        return Failure{status() == TaskStatus::Pending ? std::string("task not complete") : error()};
    }

  private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
  public:
    bool Resolve() { return Settle(true, {}); }
    bool Fail(std::string error) { return Settle(false, std::move(error)); }
    Result<void> result() const {
        if (status() == TaskStatus::Succeeded) return {};
        return Failure{status() == TaskStatus::Pending ? std::string("task not complete") : error()};
    }
};

}  // namespace detail
}  // namespace engine
