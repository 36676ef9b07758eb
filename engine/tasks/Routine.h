#pragma once
#include <coroutine>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

// The return type of a routine: a coroutine that waits across frames on the main thread. Calling the
// function only makes it; Routines::Start runs it, under an owner:
//
//   Routine Blink(Ref<GameObject> target) {
//       for (int i = 0; i < 3; ++i) {
//           co_await WaitSeconds(0.5f);
//           if (target) target->SetActive(!target->activeSelf());
//       }
//   }
//   Routines::Start(this, Blink(gameObject()));
//
// Inside, await NextFrame(), WaitSeconds(s), WaitSecondsRealtime(s), WaitUntil(pred) or a Task<T>; only
// these engine awaitables may be awaited. An exception escaping the body ends the routine with an error log.
class Routine {
  public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            try {
                throw;
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed");
            }
        }
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is freed here.
    ~Routine();

  private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
