/*
 * Gives the light a fixed position and one of two angles by play mode, once on Awake; later mode
 * changes do not turn it.
 */
#include "game/levelplay/flow/LevelLightMng.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level/data/GameDataMng.h"

namespace game {

VANDRA_REGISTER_COMPONENT(LevelLightMng, "LevelLightMng")

void LevelLightMng::Awake() {
    transform().setPosition(Position);
    transform().setEulerAngles(GameDataMng::Ins().playMode() == PlayMode::Normal ? NormalEuler : ChallengeEuler);
}

}  // namespace game
