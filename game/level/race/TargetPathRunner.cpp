/*
 * Moves a target along world points by distance per frame. The constructor places it on point 0,
 * so the index starts at 1; UpdateMove then turns and steps toward the indexed point, moving the
 * index on at arrival. Without looping, the last arrival clears isMoving and sets isReachedEnd,
 * after which ResumeMove has no effect until the end flag is cleared.
 */
#include "game/level/race/TargetPathRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/race/LookRotation.h"

namespace game {

TargetPathRunner::TargetPathRunner(engine::GameObject* target, std::vector<engine::Vec3> points)
    : wayPoints(std::move(points)), target_(target) {
    if (target && !wayPoints.empty()) target->transform().setPosition(wayPoints.front());
}

void TargetPathRunner::SetMoveSpeed(float speed) { moveSpeed = speed < 0.f ? 0.f : speed; }

// Leaves isMoving as it was, so after a finished run ResumeMove must follow to set the target
// going again.
void TargetPathRunner::ResetToStart() {
    if (wayPoints.empty()) return;
    if (auto* t = target_.get()) t->transform().setPosition(wayPoints.front());
    currentWayPointIndex = 1;
    isReachedEnd = false;
}

void TargetPathRunner::SetWayPoints(const std::vector<engine::Vec3>& points) {
    if (points.empty()) {
        wayPoints.clear();
        return;
    }
    wayPoints = points;
    currentWayPointIndex = 0;
    isReachedEnd = false;
}

void TargetPathRunner::UpdateMove() {
    engine::GameObject* target = target_.get();
    if (!target || !isMoving || isReachedEnd) return;
    if (wayPoints.empty()) {
        engine::Log::Warning("WayMove: 没有设置路径点！");
        isMoving = false;
        return;
    }
    const auto count = static_cast<int32_t>(wayPoints.size());
    if (currentWayPointIndex < 0 || currentWayPointIndex >= count) {
        engine::Log::Warning(engine::FormatText("WayMove: 路径点 {0} 无效！", {std::to_string(currentWayPointIndex)}));
        isMoving = false;
        return;
    }
    engine::Transform& tf = target->transform();
    const float dt = engine::Time::deltaTime();
    engine::Vec3 point = wayPoints[static_cast<size_t>(currentWayPointIndex)];
    engine::Vec3 v = point - tf.position();
    float d = glm::length(v);
    if (d <= reachDistance) {
        // Snapping removes the small remainder, so errors do not add up from point to point.
        tf.setPosition(point);
        ++currentWayPointIndex;
        if (currentWayPointIndex >= count) {
            if (!loop) {
                isMoving = false;
                isReachedEnd = true;
                return;
            }
            currentWayPointIndex = 0;
        }
        // Measured afresh from the snapped position, so this frame's turn and step already go
        // toward the next point.
        point = wayPoints[static_cast<size_t>(currentWayPointIndex)];
        v = point - tf.position();
        d = glm::length(v);
    }
    // A target exactly on its point has no direction; zero avoids the division and skips the turn.
    const engine::Vec3 dir = d > 0.00001f ? v / d : engine::Vec3(0.f);
    if (lookAtDirection && dir != engine::Vec3(0.f)) {
        if (rotationSpeed > 0.f)
            tf.setRotation(glm::slerp(tf.rotation(), LookRotation(dir), std::min(1.f, rotationSpeed * dt)));
        else
            tf.LookAt(point);
    }
    const float step = moveSpeed * dt;
    // The step is cut at the point: at speed 15 and a 0.016 s frame it is 0.24, so with 0.2 left
    // the target lands exactly and the next frame moves the index on.
    if (d <= step)
        tf.setPosition(point);
    else
        tf.setPosition(tf.position() + dir * step);
}

}  // namespace game
