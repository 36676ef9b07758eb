#include "sdk/core/TimerCallback.h"

#include <atomic>

namespace tavik {

TimerCallback TimerCallback::Unique(const std::string& prefix, std::function<void()> fn) {
    static std::atomic<unsigned long long> next{1};
    return TimerCallback{prefix + "#" + std::to_string(next++), std::move(fn)};
}

}  // namespace tavik
