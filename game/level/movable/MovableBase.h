#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tasks/DelayedCallHandle.h"
#include "engine/tween/TweenTypes.h"
#include "game/foundation/config/ConfigMechanism.h"
#include "game/foundation/config/MovableData.h"
#include "game/foundation/scene/AnimationListener.h"
#include "game/level/LevelLayers.h"
#include "game/level/grid/GridData.h"
#include "game/level/movable/MovableType.h"
#include "game/level/movable/MoveableFaceType.h"
#include "game/level/race/TargetPathRunner.h"

namespace engine {
class ClipAnimation;
}

namespace game {

class ATBase;
class RaceContainer;

// The goose of the main mode and the hard challenge: stands, runs straight ahead under its own power in
// fixed steps with a forward probe, or is carried round the race track. Kinds fill the four hooks.
//
// Template fields: "clickableLayerMask" (number, name or list), "skinMr" (path of the skin object),
// "moveSpeed", "raycastDistance", "showDebugRays". The object carries a collider; its first child is the
// model with the clip animation.
class MovableBase : public engine::Component {
  public:
    static constexpr float FIXED_TIME_STEP = 0.016f;
    static constexpr float OutLineMax = 4.f;
    static constexpr float OutLineMin = 0.1f;
    // Speed on the race track.
    static constexpr float RaceSpeed = 15.f;

    int32_t clickableLayerMask = LevelLayers::ProbeMask;
    engine::Ref<engine::GameObject> skinMr;
    float moveSpeed = 10.f;
    float raycastDistance = 1.5f;
    bool showDebugRays = false;

    // ---- set-up and kind hooks ----
    virtual void Init(SkinType skinType, const MovableData& data, ConfigMechanism::Row mechanism);
    virtual void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) = 0;
    virtual void SetPaths(const std::vector<glm::vec3>& paths) = 0;
    virtual void UpdateSpecialBehavior() = 0;
    virtual void HandleSpecialCollision() = 0;

    // ---- motion ----
    // A physics ray along direction (in the goose's space), distance board units long; an elephant also
    // casts one scaled unit to each side first.
    virtual bool PerformRaycast(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                                engine::RaycastHit& hit);
    // Whether the hit ends the movement step.
    virtual bool HandleCollision(const engine::RaycastHit& hit);
    virtual bool IsVisibleOnScreen();
    // The tap reaction.
    virtual void StartMoving();
    virtual void CheckFollowMove();
    virtual void CoinChange();
    virtual void ShowTrailing();
    virtual void StopMoving();
    // An unfinished piece within distance ahead.
    virtual bool HasObstacles(float distance);
    // Would a tap on this goose be useful now.
    virtual bool CanOperation();
    virtual void PlayOpsTip();
    virtual void RemoveOpsTip();
    // A half turn on the spot.
    virtual void TurnOut(bool isTween);
    virtual void SetOutlineValue(float outlineValue);
    virtual void SetDefaultMaterial();
    virtual void StartBreathingEffect(int loopNum);
    virtual void StopBreathingEffect();
    // Struck by movable.
    virtual void BeHit(MovableBase* movable);
    virtual void SetAnimation(const std::string& animationName, bool isLoop,
                              AnimationListener::OnComplete onComplete = nullptr);
    virtual void OnAnimationComplete(const std::string& animationName);
    virtual void OnRemove();

    // Loads the cover of the layout entry (asynchronous).
    void InitAddition();
    void UpdateAdditionState();
    // One fixed movement step.
    void UpdateMovement(float timeStep);
    // The first piece within 100 ahead, or none.
    MovableBase* GetRayCastMovable();
    bool IsAnimationPlaying(const std::string& animationName) const;
    std::string GetCurrentAnimationName() const;
    void playAnimation(const std::string& animationName, bool isLoop);
    // Back to the pool, every run-time field at its start value.
    void Recycle();

    // ---- state ----
    MovableType Type() const { return type; }
    bool IsFinish() const { return isFinish; }
    int32_t CoinCount() const { return coinCount; }
    const std::string& Index() const { return mData.index; }
    // The cover, none once it has removed itself.
    ATBase* Addition() const;
    const MovableData& Data() const { return mData; }
    SkinType Skin() const { return skinTp; }
    bool IsMoving() const { return isMoving; }
    bool IsOut() const { return isOut; }
    TargetPathRunner* Runner() const { return runner.get(); }
    int32_t FollowMoveFace() const { return followMoveFace; }
    void setFollowMoveFace(int32_t face) { followMoveFace = face; }
    float AccumulatedTime() const { return accumulatedTime; }
    engine::GameObject* Spray() const { return spray.get(); }
    // Outline stand-in: whether the outline material is on, and its width.
    bool OutlineOn() const { return outlineOn; }
    float OutlineWidth() const { return materialPropertyBlock.value_or(0.f); }
    // Facing from the local yaw.
    MoveableFaceType Facing() const;
    // The board cell the goose stands on now (in the root node's space), without bounds.
    GridData::RowCol CurrentCell() const;
    // Board scale: the x scale of the parent (the level's root node).
    float BoardScale() const;

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Update() override;
    void OnDestroy() override;

    bool isMoving = false;
    engine::Vec3 originalPosition{0.f};
    engine::Vec3 nextPosition{0.f};
    bool isFinish = false;
    bool isOut = false;
    MovableType type = MovableType::Normal;
    engine::Ref<engine::ClipAnimation> anim;
    std::unique_ptr<AnimationListener> animListener;
    engine::Ref<engine::GameObject> spray;
    int32_t coinCount = 0;
    engine::SequencePtr opsTipSequence;
    engine::SequencePtr breathingSequence;
    SkinType skinTp = 2001;
    MovableData mData;
    engine::Ref<ATBase> addition;
    std::unique_ptr<TargetPathRunner> runner;
    int32_t followMoveFace = 0;
    float accumulatedTime = 0.f;
    // Stand-ins for the outline material and its property block ("_OutlineWidth").
    bool outlineOn = false;
    std::optional<float> materialPropertyBlock;

  private:
    // The race track whose edge the probe met, or none.
    static RaceContainer* TrackOf(const engine::RaycastHit& hit);
    bool Probe(float distance, engine::RaycastHit& hit);
    void HitSound();
    void SetSkinVisible(bool visible);
    // The outline's width on every piece of the skin (none at zero).
    void DrawOutline(float width);
    // The developer's probe line (showDebugRays), a red line child drawn from the goose along its probe.
    void DrawDebugRay();
    engine::Ref<engine::GameObject> debugRay_;
    // Counts recycles, so a cover that loads after its goose went back to the pool is dropped.
    uint64_t generation_ = 0;
    bool additionLoading_ = false;
    // The recycle due 0.5 s after the goose passed the play circle; the track taking it first cancels it.
    engine::DelayedCallHandle outRecycle_;
};

}  // namespace game
