#pragma once
#include <functional>
#include <string>

namespace tavik {

// What a dispatcher timer runs. Two timer callbacks are the same timer when their keys are equal, so
// arming a key again restarts its timer (debouncing); Unique makes a key no other timer has.
struct TimerCallback {
    std::string key;
    std::function<void()> fn;

    static TimerCallback Unique(const std::string& prefix, std::function<void()> fn);
    bool operator==(const TimerCallback& o) const { return key == o.key; }
};

}  // namespace tavik
