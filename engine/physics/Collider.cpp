/*
 * Ties a collider's life to the list and the grid: Awake enters it in both, and OnDestroy and the
 * destructor each take it out, the later removal finding nothing left to do.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/PoseCache.h"

namespace engine {

Collider::~Collider() {
    BroadPhase::Get().Remove(this);
    ColliderList::Remove(this);
}

void Collider::Awake() {
    ColliderList::Add(this);
    BroadPhase::Get().Add(this);
}

void Collider::OnDestroy() {
    BroadPhase::Get().Remove(this);
    ColliderList::Remove(this);
}

void Collider::ShapeChanged() { BroadPhase::Get().ShapeChanged(this); }

Bounds Collider::bounds() const {
    // With no object there is no transform to read, so the answer is a box of no size at the
    // origin.
    if (!gameObject()) return Bounds();
    return WorldBounds(PoseCache::LocalToWorld(transform()));
}

}  // namespace engine
