#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/TweenTypes.h"
#include "game/fruit/board/EatAnimalFaceType.h"
#include "game/fruit/board/EatObjectBase.h"
#include "game/level/LevelLayers.h"
#include "game/level/movable/MovableType.h"
#include "game/level/race/TargetPathRunner.h"

namespace game {

class ATBase;

// A goose of the fruit board. Tapped, it runs straight ahead in fixed steps of 0.016 s with one ray per
// step: it eats grounded fruit of its colour, stops at anything else grounded, and is carried off by the
// race track. Kinds add their own per-frame behaviour and bump reaction.
//
// Template fields: "clickableLayerMask", "raycastDistance", "showDebugRays", "skinMr" (path of the body
// object whose shapes take the colour), and for the special kinds "effectParent" and "txtTime". The first
// child carries the clip player ("Stand", "Run", "Strike", "BeHit").
class EatAnimalBase : public EatObjectBase {
  public:
    static constexpr float FIXED_TIME_STEP = 0.016f;
    // Beyond this distance from the world origin (on either axis) a running goose has left the board.
    static constexpr float BoardLimit = 50.f;
    // Ray lengths, in cells: the hint and the Fresh prop look across the whole board.
    static constexpr float FarRay = 100.f;

    int32_t clickableLayerMask = LevelLayers::ProbeMask;
    float moveSpeed = 25.f;
    float raceMoveSpeed = 25.f;
    float raycastDistance = 1.5f;
    bool showDebugRays = false;
    engine::Ref<engine::GameObject> skinMr;
    engine::Ref<engine::GameObject> spray;
    engine::SequencePtr opsTipSequence;
    EatAnimalFaceType faceType = EatAnimalFaceType::up;
    int32_t PrevPosIndex = 0;

    // ---- set-up ----
    virtual void InitData(const EatSheepObjData& data);
    // Loads the layout's cover (asynchronous).
    void InitAddition();
    void SetMeshColor(int32_t color);

    // ---- kinds ----
    virtual void UpdateSpecialBehavior() = 0;
    virtual void HandleSpecialCollision() = 0;

    // ---- motion and rays ----
    virtual bool PerformRaycast(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                                engine::RaycastHit& hit);
    // True when the hit stopped the goose.
    virtual bool HandleCollision(const engine::RaycastHit& hit);
    virtual void HitObstacle();
    virtual void BeHit(EatAnimalBase* animal);
    virtual bool IsVisibleOnScreen();
    // One cell back, facing reversed.
    virtual void TurnOut(bool isTween);
    // The first thing within distance ahead is a grounded goose or a grounded fruit of another colour.
    virtual bool HasObstacles(float distance);
    // Grounded, free of its cover and with nothing grounded in its way across the board.
    virtual bool CanOperation();
    virtual void PlayOpsTip();
    virtual void RemoveOpsTip();
    virtual void ShowTrailing();
    void HandleClick() override;

    void UpdateAdditionState();
    void UpdateMovement(float timeStep);
    void StopMove();
    void SetCellPosition(int32_t index);
    void StopOpsAct();
    void PlayOpsAct(int loop);
    std::optional<engine::RaycastHit> GetRayCastResult(float distance);
    std::vector<engine::RaycastHit> GetRayCastResultAll(float distance);
    bool AdditonCanClick() const;
    // Back to the scene's pool; every delayed step made for this life of the goose is dropped.
    void Recycle();

    // ---- state ----
    bool IsMoving() const { return isMoving; }
    EatAnimalFaceType FaceType() const { return faceType; }
    void setFaceType(EatAnimalFaceType f) { faceType = f; }
    ATBase* Addition() const;
    TargetPathRunner* Runner() const { return runner.get(); }
    float AccumulatedTime() const { return accumulatedTime; }
    // Counts the lives of the goose: a delayed step made in one life does nothing in a later one.
    uint64_t Generation() const { return generation_; }
    // The level node's x scale: one cell in world units.
    float BoardScale() const;
    // Facing of the model's forward in the level node's space.
    engine::Vec3 Forward() const;

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Update() override;
    // A delayed step of this life of the goose (dropped when the goose is recycled or destroyed).
    void Later(float seconds, std::function<void(EatAnimalBase&)> fn);
    // The blast of a countdown or bomb goose: "baozha", the goose hidden 0.5 s later and the level lost
    // 0.5 s after that (unscaled time, not held by the pause).
    void Blast(MovableType type);
    // Destroys every child of the effect anchor, last first.
    static void DestroyEffects(engine::GameObject* parent);

    bool isMoving = false;
    std::unique_ptr<TargetPathRunner> runner;
    engine::Ref<ATBase> addition;
    float accumulatedTime = 0.f;

  private:
    engine::Vec3 RayOrigin() const;
    void SetSkinVisible(bool visible);
    void SetCollidersEnabled(bool on);
    uint64_t generation_ = 0;
};

}  // namespace game
