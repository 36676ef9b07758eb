#pragma once
#include <cstdint>

#include "sdk/core/TimerCallback.h"

namespace tavik {

// One dispatcher timer: clc milliseconds gathered since armed or last run, period dt, runs left in repeat
// (1 is the last; 0 or less runs for ever).
struct TavikTimer {
    TimerCallback callback;
    float clc = 0.f;
    int32_t dt = 0;
    int32_t repeat = 0;
};

}  // namespace tavik
