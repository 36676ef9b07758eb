#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Stages of one frame, in order. Drawing never changes the simulation.
enum class FramePhase { Input, Update, Routines, Tweens, LateUpdate, Destroy, Draw };

// The frame loop: input, component updates, resumed routines and finished async work, tweens and delayed
// calls, late updates, deferred destroys, then drawing. Modules add their work as hooks of a phase.
class Engine {
public:
    using Hook = std::function<void()>;

    // Hooks of one phase run in the order of their priority (lower first), then of adding.
    static int AddHook(FramePhase phase, Hook hook, int priority = 0);
    static void RemoveHook(int token);

    // Runs one frame of the given unscaled length; realtime is the wall time since start-up.
    static void Step(float unscaledDelta, double realtime);
    // Runs one frame with realtime following simulated time.
    static void Step(float unscaledDelta);

    static void Quit() { quit_ = true; }
    static bool quitRequested() { return quit_; }

    // Called by Reset, so each module can drop its state (tests, and between runs).
    static void AddResetHandler(std::function<void()> fn);
    // Resets time, the world and every module's state; hooks stay installed.
    static void Reset();

private:
    struct Entry {
        FramePhase phase;
        int priority;
        int token;
        Hook hook;
    };
    static void RunPhase(FramePhase phase);
    static inline std::vector<Entry> hooks_;
    static inline int nextToken_ = 1;
    static inline bool quit_ = false;
    static inline std::vector<std::function<void()>> resetHandlers_;
};

}  // namespace engine
