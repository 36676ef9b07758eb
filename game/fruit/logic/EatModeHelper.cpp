/*
 * Translates yaw angles into facings and facings into grid steps, and places objects on cells of
 * the rule engine's shared grid. Up is +y on the grid, which is +z in the level node.
 */
#include "game/fruit/logic/EatModeHelper.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/fruit/logic/EatGamepLogic.h"

namespace game {

// Expects yaw from 0 to 360: -90 matches no case and comes out as up, not left. 359.5 also gets
// up, through the last return.
EatAnimalFaceType EatModeHelper::GetAnimalFaceType(float angle) {
    if (std::fabs(angle) < 1.f) return EatAnimalFaceType::up;
    if (std::fabs(angle - 180.f) < 1.f) return EatAnimalFaceType::down;
    if (std::fabs(angle - 270.f) < 1.f) return EatAnimalFaceType::left;
    if (std::fabs(angle - 90.f) < 1.f) return EatAnimalFaceType::right;
    return EatAnimalFaceType::up;
}

std::pair<int32_t, int32_t> EatModeHelper::GetFaceVector(EatAnimalFaceType face) {
    switch (face) {
        case EatAnimalFaceType::up:
            return {0, 1};
        case EatAnimalFaceType::down:
            return {0, -1};
        case EatAnimalFaceType::left:
            return {-1, 0};
        case EatAnimalFaceType::right:
            return {1, 0};
    }
    return {0, 0};
}

EatAnimalFaceType EatModeHelper::Reverse(EatAnimalFaceType face) {
    switch (face) {
        case EatAnimalFaceType::up:
            return EatAnimalFaceType::down;
        case EatAnimalFaceType::down:
            return EatAnimalFaceType::up;
        case EatAnimalFaceType::left:
            return EatAnimalFaceType::right;
        case EatAnimalFaceType::right:
            return EatAnimalFaceType::left;
    }
    return face;
}

// Writes the local position, so the object must already sit under the level node for the cell to
// be right.
void EatModeHelper::SetObjCellPosition(engine::Transform& obj, int32_t index) {
    const auto [x, z] = EatGamepLogic::Instance().eatGrid.GetCellPosition(index);
    obj.setLocalPosition({x, obj.localPosition().y, z});
}

}  // namespace game
