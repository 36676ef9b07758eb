/*
 * Walks a farmer along a list of points and turns a goose's strike into a delayed level failure.
 * SetPaths puts it on the first point and starts the patrol, and UpdateSpecialBehavior then moves
 * it while Advance picks the next point at each arrival. isPatrolling is the switch between them:
 * a strike clears it and the revive event sets it again. The index and direction are kept, so the
 * patrol resumes where it broke off.
 */
#include "game/levelplay/kinds/MovableFarmer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/DelayedCall.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/race/LookRotation.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/kinds/KindFields.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableFarmer, "MovableFarmer")

void MovableFarmer::OnEnable() {
    // The flag pairs each registration with one removal, so repeated enabling does not add the
    // listener twice.
    if (listening_) return;
    EventMng::addEventListener(EventCode::MovableRevive, EventListenerDelegate(this, &MovableFarmer::OnMovableRevive));
    listening_ = true;
}

void MovableFarmer::OnDisable() {
    if (!listening_) return;
    EventMng::removeEventListener(EventCode::MovableRevive,
                                  EventListenerDelegate(this, &MovableFarmer::OnMovableRevive));
    listening_ = false;
}

void MovableFarmer::InitializeSpecialProperties(const ConfigMechanism::Row& /*mechanism*/) {
    isMoving = false;
    engine::Log::Info("初始化农场主");
}

// The index is not checked here, so callers must keep it within paths. Without a parent the point
// is taken as a world position.
engine::Vec3 MovableFarmer::PointWorld(int32_t index) const {
    const glm::vec3& p = paths[static_cast<size_t>(index)];
    const engine::Transform* root = transform().parent();
    return root ? root->TransformPoint(p) : p;
}

void MovableFarmer::SetPaths(const std::vector<glm::vec3>& points) {
    paths = points;
    currentPathIndex = 0;
    isMoving = false;
    isMovingForward = true;
    // A farmer needs a point to stand on; without one it stays where it was put.
    isPatrolling = !paths.empty();
    if (paths.empty()) {
        engine::Log::Warning("农场主没有巡逻点: " + Index());
        return;
    }
    transform().setPosition(PointWorld(0));
    playAnimation("Run", true);
}

void MovableFarmer::OnMovableRevive(const EventStruct& /*e*/) {
    isPatrolling = !paths.empty();
    isMoving = false;
}

// Steps the index and reverses at the ends. With three points it runs 0, 1, 2, 2, 1, 0, 0, 1: each
// end is held for one extra step, because the index that ran out is set back to the end point.
void MovableFarmer::Advance() {
    const int32_t n = static_cast<int32_t>(paths.size());
    // A single point leaves nowhere to walk, so the patrol ends once that point is reached.
    if (n == 1) {
        isPatrolling = false;
        return;
    }
    if (isMovingForward) {
        ++currentPathIndex;
        if (currentPathIndex >= n) {
            // The turn aims at the point just reached; the next frame walks on from it.
            isMovingForward = false;
            currentPathIndex = n - 1;
        }
    } else {
        --currentPathIndex;
        if (currentPathIndex < 0) {
            isMovingForward = true;
            currentPathIndex = 0;
        }
    }
}

void MovableFarmer::UpdateSpecialBehavior() {
    if (!isPatrolling || paths.empty()) return;
    const int32_t n = static_cast<int32_t>(paths.size());
    // Arrival is a distance test, not equality, because a step seldom lands exactly on the point.
    if (currentPathIndex >= 0 && currentPathIndex < n &&
        glm::distance(transform().position(), PointWorld(currentPathIndex)) <= pathReachDistance) {
        Advance();
        if (!isPatrolling) return;
    }
    if (currentPathIndex < 0 || currentPathIndex >= n) return;
    engine::Vec3 dir = PointWorld(currentPathIndex) - transform().position();
    const float len = glm::length(dir);
    // Standing exactly on the target gives no direction, and dividing by the length would produce
    // NaN.
    if (len < 0.00001f) return;
    dir /= len;
    const float dt = engine::Time::deltaTime();
    // The share of the turn made per frame is capped at 1 so that a long frame cannot turn past
    // the target: 0.1 s gives 0.5, while 0.3 s would give 1.5.
    transform().setRotation(glm::slerp(transform().rotation(), LookRotation(dir), std::min(1.f, dt * TurnRate)));
    transform().setPosition(transform().position() + dir * (farmerMoveSpeed * dt));
}

void MovableFarmer::HandleSpecialCollision() {}

// The base version is not called, so a tap never sets the farmer off; it only brings up a message
// while a prop is selected.
void MovableFarmer::StartMoving() {
    if (GameDataMng::Ins().CurPropType() != PropType::None) LevelHooks::ShowMsg("无法选择熊孩子");
}

void MovableFarmer::BeHit(MovableBase* /*movable*/) {
    isPatrolling = false;
    isMoving = false;
    SetAnimation("Attack", false);
    engine::DelayedCall(
        CatchDelay,
        [self = engine::Ref<MovableFarmer>(this)] {
            // There is no IsListed test as in the bomb: the farmer is never in the list, so the
            // test would swallow the failure.
            if (self) KindFields::SendFail(self.get());
        },
        true, this);
}

void MovableFarmer::DumpFields(engine::Json& out) const {
    MovableBase::DumpFields(out);
    out["isPatrolling"] = isPatrolling;
    out["currentPathIndex"] = currentPathIndex;
}

}  // namespace game
