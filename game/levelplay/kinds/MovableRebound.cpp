/*
 * Sends a goose back after a collision, with isRebound as the state. HandleSpecialCollision sets
 * it, UpdateSpecialBehavior then moves the goose, and EndRebound clears it on arrival, on an
 * obstacle or on a strike. startLocationPosition is the goal of the walk and is in the parent's
 * space, like the positions compared with it.
 */
#include "game/levelplay/kinds/MovableRebound.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/level/grid/GridData.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableRebound, "MovableRebound")

namespace {
constexpr float kArrive = 0.1f;
const engine::Vec3 kBack{0.f, 0.f, -1.f};
}  // namespace

void MovableRebound::InitializeSpecialProperties(const ConfigMechanism::Row& /*mechanism*/) {
    isRebound = false;
    isMoving = false;
    startLocationPosition = transform().localPosition();
}

void MovableRebound::SetPaths(const std::vector<glm::vec3>& /*paths*/) {}

void MovableRebound::StartMoving() {
    if (isRebound) return;
    MovableBase::StartMoving();
}

void MovableRebound::HandleSpecialCollision() {
    isRebound = true;
    isMoving = false;
}

void MovableRebound::EndRebound() {
    isRebound = false;
    isMoving = false;
}

void MovableRebound::UpdateSpecialBehavior() {
    if (!isRebound) return;
    const engine::Vec3 here = transform().localPosition();
    engine::Vec3 dir = startLocationPosition - here;
    const float len = glm::length(dir);
    dir = len < 0.00001f ? engine::Vec3(0.f) : dir / len;
    tmpLocationPosition = here + dir * (static_cast<float>(reboundSpeed) * engine::Time::deltaTime());
    // Close enough counts as arrived, and the goose is set exactly on the start. At speed 10 a
    // frame of 0.02 s moves 0.2, so from 0.25 away it lands at 0.05 and snaps.
    if (glm::distance(tmpLocationPosition, startLocationPosition) <= kArrive) {
        EndRebound();
        transform().setLocalPosition(startLocationPosition);
        SetAnimation("BeHit", false);
        return;
    }
    transform().setLocalPosition(tmpLocationPosition);
    engine::RaycastHit hit;
    // The probe starts from the position just set, so the step must be applied first.
    if (PerformRaycast(transform().position(), kBack, backDistance, hit)) {
        EndRebound();
        transform().setPosition(GridData::Ins().GetGridWorldPosition(transform(), static_cast<int32_t>(type)));
        // The cell where it stopped becomes the new start, and must be read after the snap to the
        // grid.
        startLocationPosition = transform().localPosition();
        SetAnimation("BeHit", false);
    }
}

// A strike during the walk back ends it on the spot and makes that spot the new start; otherwise
// the next rebound would head for the old one.
void MovableRebound::BeHit(MovableBase* movable) {
    if (isRebound) {
        EndRebound();
        startLocationPosition = transform().localPosition();
    }
    MovableBase::BeHit(movable);
}

void MovableRebound::DumpFields(engine::Json& out) const {
    MovableBase::DumpFields(out);
    out["isRebound"] = isRebound;
}

}  // namespace game
