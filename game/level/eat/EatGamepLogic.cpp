/*
 * Passes taps and the stuck test to optional handlers, while a revive changes GameDataMng
 * directly.
 */
#include "game/level/eat/EatGamepLogic.h"

#include "game/level/data/GameDataMng.h"

namespace game {

EatGamepLogic& EatGamepLogic::Instance() {
    static EatGamepLogic instance;
    return instance;
}

void EatGamepLogic::ClickHitObj(engine::GameObject* target) {
    if (target && clickHandler) clickHandler(target);
}

bool EatGamepLogic::isStuckDead() const { return stuckTest ? stuckTest() : false; }

void EatGamepLogic::MoveableRevive() {
    // The pause event goes out before the state returns to 0, so its listeners still see the old
    // state.
    GameDataMng::Ins().setIsPause(false);
    GameDataMng::Ins().setGameState(0);
}

}  // namespace game
