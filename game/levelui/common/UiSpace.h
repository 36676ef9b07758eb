#pragma once
#include "engine/core/Transform.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// Board points on the interface: the main camera gives the screen point, and interface world space is
// screen pixels.
struct UiSpace {
    // x and y of the interface point over a world point; (0, 0) without a main camera.
    static engine::Vec2 WorldToCanvas(const engine::Vec3& world);
    // The world point in a rectangle's local coordinates; (0, 0) when that fails.
    static engine::Vec2 WorldToLocal(const engine::ui::RectTransform* parent, const engine::Vec3& world);
};

}  // namespace game
