#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/fruit/logic/EatGridMgr.h"
#include "game/fruit/logic/EatPropType.h"
#include "game/level/movable/MovableType.h"

namespace engine {
class GameObject;
}

namespace game {

class EatAnimalBase;
class EatFruitObj;
class EatGameRoot;
class EatGameUI;
class EatInputMgr;
class EatObjectBase;

// The fruit mode's rule engine: the lists of pieces, the grid, the prop in use, the level number and the
// idle hint; decides what a tap, an exit, a win, a loss, a stuck board, a prop and a revive do. One for the
// run; the scene root resets it for every level. It answers level play's taps, stuck test and revive
// through level play's seam. Main thread only.
class EatGamepLogic {
  public:
    static EatGamepLogic& Instance();

    engine::Ref<EatGameRoot> gameRoot;
    engine::Ref<EatGameUI> gameUI;
    engine::Ref<EatInputMgr> input;
    EatGridMgr eatGrid{30, 30, 1.f};
    std::vector<engine::Ref<EatFruitObj>> fruits;
    std::vector<engine::Ref<EatAnimalBase>> animals;
    std::vector<engine::Ref<EatAnimalBase>> raceAnimals;
    int32_t eatLevel = 1;
    float opsTipTime = 0.f;
    float opsTipTimeMax = 0.f;
    engine::Ref<EatAnimalBase> opsTipMovable;
    bool isWin = false;
    int32_t fruitMoveNum = 0;

    // A new level: empty lists, no prop, playing, the level of the run.
    void Init();
    // A tap on a board object (the object the tap ray hit).
    void ClickHitObj(engine::GameObject* target);

    void AddAnimal(EatAnimalBase* animal);
    void AddFruit(EatFruitObj* fruit);
    EatAnimalBase* GetAnimalByIndex(int32_t index) const;
    bool RemoveAnimal(EatAnimalBase* animal);
    void EnterRance(EatAnimalBase* animal);
    void LeaveRace(EatAnimalBase* animal);
    bool EatRemoveFruit(EatFruitObj* fruit, bool isRecycle);
    void EffRecycleFruit(EatFruitObj* fruit);
    void UpdateAdditionState();

    void CheckWin();
    void NextLevel();
    void ShowMovableToFail(EatAnimalBase* animal, MovableType type);
    void MoveableRevive();

    bool isStuckDead() const;
    void CheckStuckDead();
    void CheckMovableTip();
    void GameUpdate() { CheckMovableTip(); }
    void RemoveOpsTip();

    void UseProp(EatPropType type);
    void ExcuteProp(EatObjectBase* ClickObj);
    // Fruit on the goose's facing line to the board edge, nearest first (pieces between do not matter).
    std::vector<EatFruitObj*> GetMoveFaceFruits(EatAnimalBase* animal) const;
    EatPropType CurPropType() const { return _curPropType; }
    EatAnimalBase* GetGuideAnimal() const { return GetAnimalByIndex(kGuideIndex); }
    // Props are taken only while the level is being played (not once it is won or lost).
    bool CheckPropCanUse() const { return !LevelOver(); }

    // Live pieces, in list order.
    std::vector<EatAnimalBase*> Animals() const;
    std::vector<EatFruitObj*> Fruits() const;

    // The goose of the guide level that is hinted and pointed at.
    static constexpr int32_t kGuideIndex = 370;
    static constexpr int32_t kGuideLevel = 1;
    // Seconds the flying saucer takes to reach and lift a goose.
    static constexpr float kSaucerTime = 1.5f;

    EatGamepLogic(const EatGamepLogic&) = delete;
    EatGamepLogic& operator=(const EatGamepLogic&) = delete;

  private:
    EatGamepLogic();
    // The level is over (won or failed): taps and props do nothing.
    bool LevelOver() const;
    void EndProp();
    void ApplyEliminate(EatFruitObj* fruit);
    void ApplyFresh();
    void ApplyRemove(EatAnimalBase* animal);
    void ClearFruits(const std::vector<EatFruitObj*>& list);

    EatPropType _curPropType = EatPropType::None;
};

}  // namespace game
