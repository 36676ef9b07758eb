#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace tavik {

// First-in, first-out actions behind one re-entrant lock. Push from any thread; Drain on the main thread
// runs them while holding the lock, so an action pushed by a running action (same thread) runs in the same
// drain, and a push from another thread waits until the drain ends. An action that throws ends the drain;
// the actions behind it stay queued.
class ActionQueue {
  public:
    void Push(std::function<void()> action) {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(action));
    }
    void Drain() {
        std::lock_guard guard(lock_);
        while (!queue_.empty()) {
            auto action = std::move(queue_.front());
            queue_.pop_front();
            if (action) action();
        }
    }
    size_t size() const {
        std::lock_guard guard(lock_);
        return queue_.size();
    }

  private:
    mutable std::recursive_mutex lock_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace tavik
