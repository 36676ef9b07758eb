#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/fruit/board/EatAnimalFaceType.h"

namespace game {

class EatAnimalBase;
class EatFruitObj;

// The Fresh prop's choice: blocked geese far from the centre that can turn about without standing
// head-on with another goose, and the fruit of their colour that no goose of that colour faces any more.
// Made anew for each use; it changes no piece.
class EatFreshShuffleSystem {
  public:
    struct AnimalInfo {
        int32_t index = 0;
        EatAnimalFaceType faceType = EatAnimalFaceType::up;
    };

    std::map<EatAnimalBase*, AnimalInfo> InfoDict;
    std::map<int32_t, EatFruitObj*> fruitDict;

    // (geese to turn, fruit to clear).
    std::pair<std::vector<EatAnimalBase*>, std::vector<EatFruitObj*>> GetShuffleData(
        const std::vector<EatAnimalBase*>& animals, const std::vector<EatFruitObj*>& fuits);

    // Grounded geese free of their covers, farthest from the world origin first (stable).
    std::vector<EatAnimalBase*> SortByDistance(const std::vector<EatAnimalBase*>& animals) const;
    bool IsSafeRotate(EatAnimalBase* animal);
    std::vector<EatFruitObj*> GetAnimalFaceSameColorFruits(EatAnimalBase* animal) const;
    static bool IsOppositePlaceIndex(EatAnimalFaceType myFace, int32_t myIndex, EatAnimalFaceType otherFace,
                                     int32_t otherIndex);
    static bool IsCrossFruit(int32_t index, EatAnimalFaceType faceType, const EatFruitObj* fruit);
    static float GetDistance(const EatAnimalBase* animal);
    static EatAnimalFaceType GetRotateFace(EatAnimalFaceType face);

  private:
    // Order of the considered geese, for walks over InfoDict in a fixed order.
    std::vector<EatAnimalBase*> order_;
};

}  // namespace game
