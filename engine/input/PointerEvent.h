#pragma once
#include "engine/core/Transform.h"

namespace engine {

enum class PointerAction { Down, Move, Up, Cancel };

// One change of a pointer as the window or a script reports it, in screen pixels (origin bottom-left).
// The mouse and finger 0 are the primary pointer; other fingers only appear as touches.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position{0.f};
    bool isTouch = false;
    int fingerId = 0;
};

}  // namespace engine
