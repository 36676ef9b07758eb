/*
 * Switches a component on or off, telling the World only on a real change to one not yet
 * destroyed; without an owner, it never counts as active.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

void Component::setEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    enabled_ = on;
    World::Get().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::typeName() const { return ComponentRegistry::NameOf(*this); }

}  // namespace engine
