/*
 * Keeps a fruit's place state in step with its pooled life and hands a tap to the level logic
 * while the Eliminate prop is active.
 */
#include "game/fruit/board/EatFruitObj.h"

#include "engine/core/ComponentRegistry.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/scene/EatGamePool.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatFruitObj, "EatFruitObj")

void EatFruitObj::InitData(const EatSheepObjData& data) {
    SetData(data);
    _sheepPalce = SheepPlaceState::Ground;
}

void EatFruitObj::HandleClick() {
    EatGamepLogic& logic = EatGamepLogic::Instance();
    if (IsGround() && logic.CurPropType() == EatPropType::Eliminate) logic.ExcuteProp(this);
}

void EatFruitObj::Recycle() {
    // EatRemoveFruit has set Remove by now; the pool gets the fruit back as a ground piece.
    _sheepPalce = SheepPlaceState::Ground;
    EatGamePool::Return(gameObject()->name(), gameObject());
}

}  // namespace game
