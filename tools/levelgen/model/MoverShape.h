#pragma once
#include <glm/vec2.hpp>

namespace levelgen {

// What the board rules need of a piece's template: its collider on the ground and its motion numbers.
// Local axes: x to the piece's right, y (here the second component) along its forward.
struct MoverShape {
    glm::vec2 center{0.f};
    glm::vec2 size{0.9f, 0.9f};
    float moveSpeed = 10.f;        // board units per second
    float raycastDistance = 1.5f;  // forward probe of a movement step, board units
};

}  // namespace levelgen
