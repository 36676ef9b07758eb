#pragma once
#include "engine/core/Transform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0.f};
    // Movement since the previous frame.
    Vec2 deltaPosition{0.f};
    float deltaTime = 0.f;
    TouchPhase phase = TouchPhase::Began;
};

const char* ToString(TouchPhase phase);

}  // namespace engine
