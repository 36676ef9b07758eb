#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// Pointer and touch state of the current frame, polled by game code. Events are queued by the window or a
// script at any time and applied at the start of a frame (FramePhase::Input), so "down this frame" is true
// for exactly one frame. A button or finger changes at most once per frame: a press and a release queued
// for the same frame show on two frames, so no tap is lost.
class Input {
public:
    // Priority of the Input-phase hook that applies the queue; a feeder hook that must land in the same
    // frame runs below it.
    static constexpr int kHookPriority = -1000;

    // Polling. Only button 0 (the primary pointer) exists.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left, z = 0.
    static Vec3 mousePosition();
    // Wheel movement of this frame (y: away from the user is positive).
    static Vec2 mouseScrollDelta();
    // Fingers of this frame in the order they touched; a finger shows once more with Ended or Canceled.
    // A mouse press is finger 0, so touch polling works on the desktop.
    static int touchCount();
    // A default Touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Feeding. The mouse and finger 0 are the primary pointer: a window should feed its first finger as 0.
    static void QueuePointer(const PointerEvent& e);
    static void QueueTouch(int fingerId, PointerAction action, const Vec2& position);
    static void QueueScroll(const Vec2& delta);
    // Primary pointer at pos, pressed or not; queues only what changed since the last queued state.
    static void SetPointer(const Vec2& pos, bool down);

    // Applies queued events for a new frame; run by the Input frame hook.
    static void BeginFrame();
    // Forgets all state and queued events.
    static void Reset();

private:
    static bool Apply(const PointerEvent& e, std::vector<int>& changedFingers);
};

}  // namespace engine
