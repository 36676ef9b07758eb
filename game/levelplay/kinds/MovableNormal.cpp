/*
 * Registers the component and gives the four kind hooks empty bodies, leaving the goose's
 * behaviour to MovableBase.
 */
#include "game/levelplay/kinds/MovableNormal.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableNormal, "MovableNormal")

void MovableNormal::InitializeSpecialProperties(const ConfigMechanism::Row& /*mechanism*/) {}
void MovableNormal::SetPaths(const std::vector<glm::vec3>& /*paths*/) {}
void MovableNormal::UpdateSpecialBehavior() {}
void MovableNormal::HandleSpecialCollision() {}

}  // namespace game
