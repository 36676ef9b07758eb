#pragma once

namespace engine {

// The engine's player class on Android; its static field "currentActivity" holds the running activity.
struct JavaPlayer {
    static constexpr const char* kClass = "kivora.GamePlayer";
    static constexpr const char* kCurrentActivity = "currentActivity";
};

}  // namespace engine
