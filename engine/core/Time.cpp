/*
 * Advances the frame clocks; the real time is stored as given, not summed.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta, double realtime) {
    delta_ = unscaledDelta;
    // Uses the scale in force now: a 0.02 step at scale 0.5 adds 0.01.
    time_ += double(unscaledDelta) * timeScale_;
    unscaledTime_ += unscaledDelta;
    realtime_ = realtime;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = 0.f;
    timeScale_ = 1.f;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    targetFrameRate_ = -1;
}

}  // namespace engine
