#pragma once
#include <cstdint>

namespace engine {

// Frame clock, advanced by the engine once per frame.
class Time {
public:
    static float deltaTime() { return delta_ * timeScale_; }
    static float unscaledDeltaTime() { return delta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Real time since start-up; under a fixed step it follows simulated time so runs repeat.
    static double realtimeSinceStartup() { return realtime_; }
    static int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Engine side.
    static void BeginFrame(float unscaledDelta, double realtime);
    static void Reset();

private:
    static inline float delta_ = 0.f;
    static inline float timeScale_ = 1.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int64_t frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
