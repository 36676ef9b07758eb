/*
 * Registers the fruit board's stuck warning under the name "EatStuckDeadUI".
 */
#include "game/fruit/ui/EatStuckDeadUI.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatStuckDeadUI, "EatStuckDeadUI")

}  // namespace game
