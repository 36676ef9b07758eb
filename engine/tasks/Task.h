#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/tasks/OwnerRef.h"
#include "engine/tasks/Result.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        std::string what = "unknown error";
        try {
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Log::Error("Task failed: " + what);
        state->Fail(what);
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) { this->state->Resolve(std::move(value)); }
    void return_value(Failure failure) { this->state->Fail(std::move(failure.error)); }
    void return_value(Result<T> result) {
        if (result)
            this->state->Resolve(std::move(*result));
        else
            this->state->Fail(result.error());
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->Resolve(); }
};

}  // namespace detail

// Awaitable async work on the main thread: made by a TaskSource, or by a coroutine that returns Task<T>.
//
// A task completes in the Routines phase of a frame later than the one in which it was resolved or
// failed, never inside that call; tasks resolved earlier complete first, and each task runs its
// continuations (awaiting coroutines, OnComplete callbacks) in the order they were added. Its status and
// value show only from then on, so polling IsDone() and awaiting agree.
//
// Failure is an error value, not an exception: `co_await task` gives a Result<T>, which is either the
// value or the error text. A Task coroutine fails with `co_return Failure{"why"};` (a Task<void>
// coroutine can only succeed, or fail by an escaping exception).
//
// A Task coroutine starts running at once (on the caller's stack, up to its first wait) and has no owner:
// it runs to its end even if whoever started it is destroyed, so it should hold Refs, not raw pointers.
// Its parameters are copied into the frame, but a lambda's captures are not: don't make a Task coroutine
// from a capturing lambda that dies before the task ends.
//
//   Task<int> CountLater() { co_await WaitSeconds(1.f); co_return 3; }
//   Routine Use() { auto r = co_await CountLater(); if (r) Log::Info(std::to_string(*r)); }
template <class T>
class Task {
  public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task: never completes; awaiting it gives the error "empty task" at once.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    TaskStatus status() const { return state_ ? state_->status() : TaskStatus::Pending; }
    bool IsDone() const { return status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return status() == TaskStatus::Succeeded; }
    bool IsFailed() const { return status() == TaskStatus::Failed; }
    // The failure's text; empty unless failed.
    const std::string& error() const {
        static const std::string none;
        return state_ ? state_->error() : none;
    }
    // The value (only valid once IsSucceeded()).
    template <class U = T>
    requires(!std::is_void_v<U>) const U& value() const { return state_->value(); }
    Result<T> result() const { return state_ ? state_->result() : Result<T>(Failure{"empty task"}); }

    // Calls fn with the outcome when the task completes (never inside this call: on an already completed
    // task it runs in the next frame). With an owner, fn is skipped once the owner has been destroyed.
    void OnComplete(std::function<void(const Result<T>&)> fn, OwnerRef owner = {}) const {
        if (!state_ || !fn) return;
        // Weak: the state holds this continuation, so a strong capture would keep a task that never
        // completes (and whatever fn holds) alive for good. The state runs it only while it lives.
        std::weak_ptr<detail::TaskState<T>> weak = state_;
        state_->AddContinuation([weak, fn = std::move(fn), owner = std::move(owner)] {
            auto state = weak.lock();
            if (!state || !owner.alive()) return;
            fn(state->result());
        });
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return !state || state->status() != TaskStatus::Pending; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            auto& rec = h.promise().record;
            rec->wait = detail::WaitKind::Task;
            std::weak_ptr<detail::CoroutineRecord> weak = rec;
            state->AddContinuation([weak] { detail::Scheduler::ResumeAfterTask(weak); });
        }
        Result<T> await_resume() const { return state ? state->result() : Result<T>(Failure{"empty task"}); }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

  private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    using Promise = typename Task<T>::promise_type;
    auto handle = std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this));
    record = Scheduler::Register(handle, {}, true);
    return Task<T>(state);
}

}  // namespace engine
