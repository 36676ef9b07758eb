#pragma once
#include "game/fruit/board/EatObjectBase.h"

namespace game {

// A fruit on the board: eaten by a goose of its colour, an obstacle to the others; the Eliminate prop
// takes it by tap.
class EatFruitObj : public EatObjectBase {
  public:
    void InitData(const EatSheepObjData& data);
    void HandleClick() override;
    // Back to the scene's pool, ready for reuse.
    void Recycle();
};

}  // namespace game
