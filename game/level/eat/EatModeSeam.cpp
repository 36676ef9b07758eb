/*
 * Forwards each call to its handler if one is set, and otherwise falls back to a built-in default.
 */
#include "game/level/eat/EatModeSeam.h"

#include "game/level/data/GameDataMng.h"

namespace game {

EatModeSeam& EatModeSeam::Instance() {
    static EatModeSeam instance;
    return instance;
}

void EatModeSeam::ClickHitObj(engine::GameObject* target) {
    if (target && clickHandler) clickHandler(target);
}

bool EatModeSeam::isStuckDead() const { return stuckTest ? stuckTest() : false; }

void EatModeSeam::MoveableRevive() {
    // A set handler replaces the default completely, so it has to lift the pause and reset the
    // game state itself if it wants that.
    if (reviveHandler) {
        reviveHandler();
        return;
    }
    GameDataMng::Ins().setIsPause(false);
    GameDataMng::Ins().setGameState(0);
}

int32_t EatModeSeam::eatLevel() const { return levelHandler ? levelHandler() : 1; }

}  // namespace game
