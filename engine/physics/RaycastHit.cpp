/*
 * Finds a hit's transform through its game object, giving null when there is none.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace engine
