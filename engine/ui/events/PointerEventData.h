#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// The pointer as event handlers see it. Positions are screen pixels, origin lower left.
struct PointerEventData {
    int pointerId = -1;
    Vec2 position{0.f};
    Vec2 delta{0.f};
    Vec2 pressPosition{0.f};
    Ref<GameObject> pointerCurrentRaycast;  // the element under the pointer
    Ref<GameObject> pointerEnter;           // the element the pointer entered last
    Ref<GameObject> pointerPress;           // the handler that took the press
    Ref<GameObject> rawPointerPress;        // the element pressed, handler or not
    Ref<GameObject> pointerDrag;            // the handler that drags
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine::ui
