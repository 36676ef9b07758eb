#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

// One active interface object as laid out this moment: what drawing and hit-testing need.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;       // null for a plain object (it spans its parent's rect)
    Graphic* graphic = nullptr;          // its enabled graphic, if any
    Canvas* canvas = nullptr;            // the canvas whose sorting order applies
    GameObject* canvasRoot = nullptr;    // the root canvas's object
    Mat4 world{1.f};                     // local to interface world (screen pixels)
    Rect localRect;                      // the rect in its own local space
    Rect screenRect;                     // bounds on the screen
    bool clipped = false;                // a mask above clips it to clipRect
    Rect clipRect;                       // screen pixels
    float alpha = 1.f;                   // canvas groups' alpha, multiplied
    bool interactable = true;            // canvas groups allow its widgets
    bool blocksRaycasts = true;          // canvas groups let the pointer hit it
    bool hidden = false;                 // a mask graphic that is not shown
    int sortingOrder = 0;
    int depth = 0;                       // levels below its root canvas
    int drawIndex = 0;                   // position in draw order, back to front
};

}  // namespace engine::ui
