/*
 * Moves the component's own object along its points, a step each frame. Start calls StartMove when
 * autoStart is set and there are points; Update then heads for the indexed point, moves the index
 * on within reachDistance and calls the arrival hooks. Looping wraps the index to 0, otherwise the
 * last point ends the run.
 */
#include "game/level/race/WayMove.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/race/LookRotation.h"

namespace game {

VANDRA_REGISTER_COMPONENT(WayMove, "WayMove")

void WayMove::ReadFields(const engine::FieldReader& f) {
    if (f.Has("wayPoints") && f.json().at("wayPoints").is_array()) {
        // A list in the template replaces the present points instead of adding to them.
        wayPoints.clear();
        for (const auto& p : f.json().at("wayPoints")) wayPoints.push_back(engine::JsonToVec3(p, engine::Vec3(0.f)));
    }
    loop = f.Get<bool>("loop", loop);
    autoStart = f.Get<bool>("autoStart", autoStart);
    moveSpeed = f.Get<float>("moveSpeed", moveSpeed);
    reachDistance = f.Get<float>("reachDistance", reachDistance);
    lookAtDirection = f.Get<bool>("lookAtDirection", lookAtDirection);
    rotationSpeed = f.Get<float>("rotationSpeed", rotationSpeed);
}

void WayMove::Start() {
    if (autoStart && !wayPoints.empty()) StartMove();
}

void WayMove::StartMove() {
    if (wayPoints.empty()) {
        engine::Log::Warning("WayMove: 无法开始移动，没有设置路径点！");
        return;
    }
    isMoving = true;
    isReachedEnd = false;
    currentWayPointIndex = 0;
    // An object already standing at point 0 heads straight for point 1; the size test keeps that
    // index valid.
    if (wayPoints.size() >= 2 && glm::distance(transform().position(), wayPoints.front()) <= reachDistance)
        currentWayPointIndex = 1;
}

// Touches neither isMoving nor isReachedEnd, so a finished run stays finished until StartMove
// clears the flag.
void WayMove::ResetToStart() {
    if (wayPoints.empty()) return;
    transform().setPosition(wayPoints.front());
    currentWayPointIndex = 0;
}

void WayMove::SetWayPoints(const std::vector<engine::Vec3>& points) {
    if (points.empty()) {
        wayPoints.clear();
        return;
    }
    wayPoints = points;
    currentWayPointIndex = 0;
}

void WayMove::Update() {
    if (!isMoving || isReachedEnd) return;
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
    engine::Transform& tf = transform();
    const float dt = engine::Time::deltaTime();
    // A copy, so a hook that replaces wayPoints does not disturb the rest of this frame.
    const engine::Vec3 point = wayPoints[static_cast<size_t>(currentWayPointIndex)];
    const engine::Vec3 v = point - tf.position();
    const float d = glm::length(v);
    // On reaching a point the object keeps heading toward it for this frame; it never stops on it.
    if (d <= reachDistance) {
        ++currentWayPointIndex;
        if (currentWayPointIndex >= count) {
            if (!loop) {
                // Both flags are set before the hook runs, so an override may call StartMove there
                // and the new run holds.
                isMoving = false;
                isReachedEnd = true;
                OnReachedEnd();
                return;
            }
            currentWayPointIndex = 0;
        }
        // The hook receives the index of the point to head for next, after any wrap: in a loop of
        // 3, reaching point 2 passes 0. The last point of a run without looping calls only
        // OnReachedEnd.
        OnReachedWayPoint(currentWayPointIndex);
    }
    const engine::Vec3 dir = d > 0.00001f ? v / d : engine::Vec3(0.f);
    if (lookAtDirection && dir != engine::Vec3(0.f)) {
        if (rotationSpeed > 0.f)
            tf.setRotation(glm::slerp(tf.rotation(), LookRotation(dir), std::min(1.f, rotationSpeed * dt)));
        else
            tf.setRotation(LookRotation(dir));
    }
    // The full step is taken even when less distance is left; coming within reachDistance is what
    // counts as arrival.
    tf.setPosition(tf.position() + dir * moveSpeed * dt);
}

}  // namespace game
