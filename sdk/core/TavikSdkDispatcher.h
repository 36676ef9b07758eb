#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/core/ActionQueue.h"
#include "sdk/core/TavikTimer.h"

namespace tavik {

// The SDK's hand-over to the main thread. Other threads Enqueue actions; once a frame (an Update-phase
// engine hook) the main thread runs the queued actions, then advances the millisecond timers. The lock is
// re-entrant and held while the actions run, so an action may enqueue another, which runs in the same
// step; another thread's action waits for the next frame.
class TavikSdkDispatcher : public engine::Component {
  public:
    static constexpr const char* kObjectName = "TavikSdkDispatcher";
    static constexpr int kHookPriority = 200;

    // A new object "TavikSdkDispatcher", kept across scene loads, holding the dispatcher.
    static TavikSdkDispatcher* Create();

    // Any thread.
    void Enqueue(std::function<void()> action);
    // Main thread. Re-arms every timer with an equal callback, or appends a new one.
    void AddTimer(int dt, int repeat, TimerCallback callback);
    void RemoveTimer(const TimerCallback& callback);
    // Main thread: one step, as the frame hook runs it (tests call it directly).
    void Step();

    const std::vector<TavikTimer>& timers() const { return timers_; }
    size_t queued() const { return queue_->size(); }
    // The queue itself, for callers on other threads that must not touch the component.
    const std::shared_ptr<ActionQueue>& queue() const { return queue_; }
    std::string typeName() const override { return "TavikSdkDispatcher"; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool Drain();
    void AdvanceTimers();
    void RunTimer(size_t index);

    std::shared_ptr<ActionQueue> queue_ = std::make_shared<ActionQueue>();
    std::vector<TavikTimer> timers_;
    int hook_ = 0;
};

}  // namespace tavik
