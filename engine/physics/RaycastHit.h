#pragma once
#include "engine/core/Transform.h"

namespace engine {

class Collider;
class GameObject;

// What a ray met. The pointers are valid for the frame of the query.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;

    Transform* transform() const;
};

}  // namespace engine
