/*
 * Registers a goose that adds no per-frame or bump behaviour.
 */
#include "game/fruit/board/EatAnimalNormal.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatAnimalNormal, "EatAnimalNormal")

}  // namespace game
