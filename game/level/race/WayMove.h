#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Moves its own object along its own points. A scene object may carry one; nothing in the game drives it.
// Template fields: "wayPoints" ([[x, y, z], ...]), "loop", "autoStart", "moveSpeed", "reachDistance",
// "lookAtDirection", "rotationSpeed".
class WayMove : public engine::Component {
public:
    std::vector<engine::Vec3> wayPoints;
    bool loop = true;
    bool autoStart = true;
    float moveSpeed = 5.f;
    float reachDistance = 0.1f;
    bool lookAtDirection = true;
    float rotationSpeed = 0.f;
    int32_t currentWayPointIndex = 0;
    bool isMoving = false;
    bool isReachedEnd = false;

    virtual void OnReachedWayPoint(int32_t /*wayPointIndex*/) {}
    virtual void OnReachedEnd() {}

    void StartMove();
    void StopMove() { isMoving = false; }
    void PauseMove() { isMoving = false; }
    void ResumeMove() {
        if (!isReachedEnd) isMoving = true;
    }
    void ResetToStart();
    // A non-empty list is copied and starts at point 0; an empty one drops the points.
    void SetWayPoints(const std::vector<engine::Vec3>& points);
    void SetMoveSpeed(float speed) { moveSpeed = speed < 0.f ? 0.f : speed; }
    void SetLoop(bool isLoop) { loop = isLoop; }

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
