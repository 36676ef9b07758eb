#pragma once
#include <cstdint>
#include <utility>

#include "game/fruit/board/EatAnimalFaceType.h"

namespace engine {
class Transform;
}

namespace game {

// Facings and cell placement of the fruit board.
struct EatModeHelper {
    // Yaw in degrees: within 1 degree of 0 up, 180 down, 270 left, 90 right; anything else up.
    static EatAnimalFaceType GetAnimalFaceType(float angle);
    // The grid step of a facing; (0, 0) for an unknown one.
    static std::pair<int32_t, int32_t> GetFaceVector(EatAnimalFaceType face);
    // The other way along the same line.
    static EatAnimalFaceType Reverse(EatAnimalFaceType face);
    // Puts the object on the centre of the cell, keeping its local height.
    static void SetObjCellPosition(engine::Transform& obj, int32_t index);
};

}  // namespace game
