#pragma once
#include "game/fruit/board/EatAnimalBase.h"

namespace game {

// The plain goose of the fruit board.
class EatAnimalNormal : public EatAnimalBase {
  public:
    void UpdateSpecialBehavior() override {}
    void HandleSpecialCollision() override {}
};

}  // namespace game
