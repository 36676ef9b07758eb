#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Carries one piece along a list of world points, one step per frame, and tells when the last point was
// reached. Made per leaving piece; its owner calls UpdateMove once per frame while the level runs.
class TargetPathRunner {
public:
    // Puts target on wayPoints[0] at once and heads for wayPoints[1].
    TargetPathRunner(engine::GameObject* target, std::vector<engine::Vec3> wayPoints);

    // One step of the frame's length (scaled time).
    void UpdateMove();
    // Negative speeds count as 0.
    void SetMoveSpeed(float speed);
    void StopMove() { isMoving = false; }
    void PauseMove() { isMoving = false; }
    void ResumeMove() {
        if (!isReachedEnd) isMoving = true;
    }
    void ResetToStart();
    // A non-empty list starts again at its point 0; an empty one drops the points.
    void SetWayPoints(const std::vector<engine::Vec3>& points);
    void SetLoop(bool isLoop) { loop = isLoop; }

    bool IsMoving() const { return isMoving; }
    bool IsReachedEnd() const { return isReachedEnd; }
    int32_t CurrentWayPointIndex() const { return currentWayPointIndex; }
    const std::vector<engine::Vec3>& WayPoints() const { return wayPoints; }
    float MoveSpeed() const { return moveSpeed; }
    engine::GameObject* Target() const { return target_.get(); }

    std::vector<engine::Vec3> wayPoints;
    float moveSpeed = 5.f;
    float reachDistance = 0.1f;
    bool loop = false;
    bool lookAtDirection = true;
    float rotationSpeed = 0.f;
    int32_t currentWayPointIndex = 1;
    bool isMoving = true;
    bool isReachedEnd = false;

private:
    engine::Ref<engine::GameObject> target_;
};

}  // namespace game
