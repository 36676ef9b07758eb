#pragma once
#include "engine/core/GameObject.h"

namespace engine::ui {

class Graphic;

// An element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int drawIndex = 0;  // larger is nearer the viewer
};

}  // namespace engine::ui
