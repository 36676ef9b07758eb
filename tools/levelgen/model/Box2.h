#pragma once
#include <glm/vec2.hpp>

namespace levelgen {

// An axis-aligned rectangle on the ground plane (x, z).
struct Box2 {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    static Box2 FromCenter(const glm::vec2& center, const glm::vec2& half) {
        return {center - half, center + half};
    }
    // Strictly inside: a probe that starts inside a collider does not see it.
    bool Contains(const glm::vec2& p) const {
        return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
    }
    // Distance along the unit direction at which the ray enters the box, or a negative value for a miss.
    float RayEnter(const glm::vec2& origin, const glm::vec2& dir) const;
};

}  // namespace levelgen
