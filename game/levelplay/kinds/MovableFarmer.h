#pragma once
#include <cstdint>
#include <vector>

#include "game/foundation/common/event/EventStruct.h"
#include "game/level/movable/MovableBase.h"

namespace game {

// The farmer: patrols back and forth along the layout's points (in the board's space) and cannot be tapped.
// It is never listed, so it neither counts for the win nor takes taps; a goose that runs into it is caught:
// the farmer stops, plays "Attack" and fails the level a second later. A revive sends it patrolling again.
class MovableFarmer : public MovableBase {
public:
    static constexpr float CatchDelay = 1.f;
    static constexpr float TurnRate = 5.f;

    std::vector<glm::vec3> paths;
    int32_t currentPathIndex = 0;
    bool isMovingForward = true;
    float pathReachDistance = 0.2f;
    bool isPatrolling = false;
    float farmerMoveSpeed = 1.5f;

    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;
    void StartMoving() override;
    void BeHit(MovableBase* movable) override;

    void OnMovableRevive(const EventStruct& e);
    // The patrol point in world space; the level's root node is the farmer's parent.
    engine::Vec3 PointWorld(int32_t index) const;

    void DumpFields(engine::Json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance();
    bool listening_ = false;
};

}  // namespace game
