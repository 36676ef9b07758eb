#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine::ui {

// Turns the primary pointer into interface events: enter and exit as it moves, down on the element pressed,
// up and click (when released over the same handler), drags. Fed once a frame by the input hook, or directly
// by tests and scripts.
class EventSystem {
public:
    // One frame of the pointer: where it is, whether it went down and whether it went up this frame.
    static void ProcessPointer(const Vec2& position, bool pressedThisFrame, bool releasedThisFrame);
    // Shorthands: move, press, release, and a press and release at one point.
    static void PointerMove(const Vec2& p) { ProcessPointer(p, false, false); }
    static void PointerDown(const Vec2& p) { ProcessPointer(p, true, false); }
    static void PointerUp(const Vec2& p) { ProcessPointer(p, false, true); }
    static void Click(const Vec2& p) { ProcessPointer(p, true, true); }

    // Whether the pointer is over an interface element now (false before the pointer was ever seen).
    static bool IsPointerOverGameObject(int pointerId = -1);
    static std::vector<RaycastResult> RaycastAll(const Vec2& screenPoint);

    static bool pointerKnown();
    static Vec2 pointerPosition();
    static bool pointerHeld();
    static const PointerEventData& pointer();

    // The selected object (an input field being edited), if any.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* obj);
    // Typed text (UTF-8) and keys go to the selected object.
    static void ProcessText(const std::string& utf8);
    static void ProcessKey(UiKey key);

    // Pixels the pointer must travel before a drag starts.
    static float dragThreshold();
    static void setDragThreshold(float px);
    // Whether the frame's input hook feeds the pointer from the input module.
    static bool inputPolling();
    static void setInputPolling(bool on);

    // Forgets the pointer, hover and selection (on engine reset).
    static void Reset();

private:
    static void HandleEnterExit(GameObject* newEnter);
    static void Press(GameObject* hit);
    static void Drag();
    static void Release(GameObject* hit);
};

}  // namespace engine::ui
