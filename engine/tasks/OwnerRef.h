#pragma once
#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

// The owner of scheduled work: a component or an object, held weakly. Work whose owner has been destroyed
// is dropped without running again. Built implicitly from a Component* (any subclass) or a GameObject*, so
// `this` or `gameObject()` can be passed directly; nullptr means "no owner" (the work lives until stopped).
class OwnerRef {
  public:
    OwnerRef() = default;
    OwnerRef(std::nullptr_t) {}
    OwnerRef(GameObject* object);
    OwnerRef(Component* component);

    // True when no owner was given.
    bool empty() const { return key_ == nullptr; }
    // True while the owner exists; always true for an empty owner.
    bool alive() const;
    // Identity of the owner, for "stop everything of this owner".
    const void* key() const { return key_; }

  private:
    Ref<GameObject> object_;
    Ref<Component> component_;
    const void* key_ = nullptr;
};

}  // namespace engine
