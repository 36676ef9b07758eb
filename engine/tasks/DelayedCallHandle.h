#pragma once
#include <memory>

namespace engine {

namespace detail {
struct DelayedCallRecord;
}

// Names one delayed call. A default handle names none.
class DelayedCallHandle {
  public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(std::weak_ptr<detail::DelayedCallRecord> rec) : rec_(std::move(rec)) {}

    // True until it has fired, was killed or its owner was destroyed.
    bool IsActive() const;
    // Cancels it; the function never runs.
    void Kill() const;

  private:
    std::weak_ptr<detail::DelayedCallRecord> rec_;
};

}  // namespace engine
