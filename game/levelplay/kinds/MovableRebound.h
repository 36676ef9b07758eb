#pragma once
#include <cstdint>

#include "game/level/movable/MovableBase.h"

namespace game {

// The rebound goose: after a bump it walks back toward where it set off, and stops there, or on the cell
// where its short backward probe meets something. A tap while it walks back is ignored.
class MovableRebound : public MovableBase {
public:
    int32_t reboundSpeed = 10;
    engine::Vec3 startLocationPosition{0.f};
    engine::Vec3 tmpLocationPosition{0.f};
    bool isRebound = false;
    float backDistance = 0.5f;

    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;
    void StartMoving() override;
    void BeHit(MovableBase* movable) override;

    void DumpFields(engine::Json& out) const override;

private:
    void EndRebound();
};

}  // namespace game
