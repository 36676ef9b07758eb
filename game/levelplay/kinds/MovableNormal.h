#pragma once
#include "game/level/movable/MovableBase.h"

namespace game {

// The plain goose, and the long goose (kind LongGoose): every kind hook is empty.
class MovableNormal : public MovableBase {
public:
    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;
};

}  // namespace game
