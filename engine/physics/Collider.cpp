#include "engine/physics/Collider.h"

#include "engine/physics/ColliderList.h"
#include "engine/physics/PoseCache.h"

namespace engine {

Collider::~Collider() { ColliderList::Remove(this); }

void Collider::Awake() { ColliderList::Add(this); }

void Collider::OnDestroy() { ColliderList::Remove(this); }

Bounds Collider::bounds() const {
    if (!gameObject()) return Bounds();
    return WorldBounds(PoseCache::LocalToWorld(transform()));
}

}  // namespace engine
