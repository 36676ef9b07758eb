/*
 * Tells an owner never given from one destroyed: key_ keeps the address after the Ref goes empty,
 * for comparison only.
 */
#include "engine/tasks/OwnerRef.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

OwnerRef::OwnerRef(GameObject* object) : object_(object), key_(object) {}

OwnerRef::OwnerRef(Component* component) : component_(component), key_(component) {}

bool OwnerRef::alive() const {
    if (!key_) return true;
    return object_ || component_;
}

}  // namespace engine
