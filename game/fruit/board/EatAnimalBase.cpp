/*
 * Takes a board animal from tap to exit. HandleClick sets it running, Update advances it in fixed
 * steps behind a forward ray, and a hit makes it eat a fruit, stop at an obstacle or pass to a
 * race track's runner. PrevPosIndex is the last cell reached, to which StopMove and the hint
 * methods snap the animal back. The object is pooled: Recycle raises generation_, and delayed
 * callbacks compare it with the value they captured, so work begun in an earlier use is dropped.
 */
#include "game/fruit/board/EatAnimalBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/components/Shape.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/util/Constant.h"
#include "game/fruit/logic/EatGamepLogic.h"
#include "game/fruit/logic/EatModeHelper.h"
#include "game/fruit/board/EatFruitObj.h"
#include "game/fruit/scene/EatGamePool.h"
#include "game/fruit/scene/EatGameRoot.h"
#include "game/fruit/ui/EatGameUI.h"
#include "game/level/cover/ATBase.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/race/RaceContainer.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {

// World height of the forward rays, whatever the height of the animal itself.
constexpr float kRayHeight = 0.5f;
constexpr float kNudge = 0.5f;
constexpr float kNudgeTime = 0.2f;
constexpr float kTurnTime = 0.2f;

}  // namespace

// ---- set-up ----

void EatAnimalBase::ReadFields(const engine::FieldReader& f) {
    // An absent key leaves its field as it is, so a template may set just some of them.
    if (f.Has("clickableLayerMask"))
        clickableLayerMask =
            engine::LayerMask::FromJson(f.json().at("clickableLayerMask"), clickableLayerMask);
    if (f.Has("skinMr")) skinMr = f.Object("skinMr");
    raycastDistance = f.Get<float>("raycastDistance", raycastDistance);
    showDebugRays = f.Get<bool>("showDebugRays", showDebugRays);
}

void EatAnimalBase::InitData(const EatSheepObjData& data) {
    SetData(data);
    _sheepPalce = SheepPlaceState::Ground;
    faceType = EatModeHelper::GetAnimalFaceType(data.eulerAngles);
    FindAnim(transform().childCount() > 0 ? transform().GetChild(0)->gameObject() : nullptr);
    SetAnimation("Stand", true);
    SetMeshColor(_ObjColor);
    moveSpeed = 25.f;
    raceMoveSpeed = 25.f;
    // A run blocked on its very first step snaps back to PrevPosIndex, so it must name the
    // starting cell already.
    PrevPosIndex = _objIndex;
}

void EatAnimalBase::SetMeshColor(int32_t color) {
    engine::GameObject* skin = skinMr.get();
    EatGameRoot* root = EatGamepLogic::Instance().gameRoot.get();
    if (!skin || !root) return;
    const std::optional<engine::Vec4> tint = root->GetAnimalMaterial(color);
    if (!tint) return;
    for (engine::Shape* s : skin->GetComponentsInChildren<engine::Shape>(true))
        if (EatGameRoot::IsBodyPart(s->gameObject()->name())) s->setColor(*tint);
}

void EatAnimalBase::SetCollidersEnabled(bool on) {
    for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) c->setEnabled(on);
}

void EatAnimalBase::SetSkinVisible(bool visible) {
    if (engine::GameObject* skin = skinMr.get()) skin->SetActive(visible);
}

void EatAnimalBase::InitAddition() {
    std::string name;
    engine::Vec3 at{0.f};
    if (_objData.addType == 1) {
        name = "ATEggshell";
        at = {0.f, 0.f, -0.5f};
    } else if (_objData.addType == 2) {
        name = "ATSwitch";
        at = {0.f, 0.f, -1.f};
    } else {
        return;
    }
    // Loads are asynchronous, so this stops a second cover only once the first is attached; the
    // callback tests addition again for two loads in flight.
    if (addition) return;
    const uint64_t generation = generation_;
    const int32_t addType = _objData.addType;
    auto handle = engine::AssetManager::LoadAsync<engine::Template>("Assets/3dModel/" + name + ".json");
    handle.OnCompleted([self = engine::Ref<EatAnimalBase>(this), generation, addType, at](const auto& h) {
        // The load may end after the animal was recycled. Without the generation test, its next
        // use would receive the old cover.
        if (!self || self->generation_ != generation || self->addition) return;
        if (!h.result()) {
            engine::Log::Error("EatAnimalBase: cover not loaded: " + h.address() + " (" + h.error() + ")");
            return;
        }
        engine::GameObject* obj = engine::Instantiate(h.result(), self->gameObject(), true);
        if (!obj) return;
        obj->setName("Addition");
        obj->transform().setLocalPosition(at);
        ATBase* cover = obj->GetComponent<ATBase>();
        if (!cover) {
            engine::Log::Error("EatAnimalBase: cover template without a cover: " + h.address());
            engine::Destroy(obj);
            return;
        }
        self->addition = cover;
        cover->Init(self->_objData.addValue);
        // A type 1 cover encloses the animal, so the skin stays hidden until the cover reports its
        // removal.
        if (addType == 1) {
            self->SetSkinVisible(false);
            cover->setOnRemoveCallback([self](bool) {
                if (self) self->SetSkinVisible(true);
            });
        }
    });
}

ATBase* EatAnimalBase::Addition() const {
    // A removed cover can still be referenced here; it is treated as no cover at all, so callers
    // need no test of their own.
    ATBase* a = addition.get();
    return a && !a->IsRemoved() ? a : nullptr;
}

void EatAnimalBase::UpdateAdditionState() {
    if (ATBase* cover = Addition()) cover->UpdateState();
}

bool EatAnimalBase::AdditonCanClick() const {
    ATBase* cover = Addition();
    return !cover || cover->CanClick();
}

float EatAnimalBase::BoardScale() const {
    // Reads x alone, so the parent's scale is taken to be uniform.
    engine::Transform* parent = transform().parent();
    return parent ? parent->localScale().x : 1.f;
}

engine::Vec3 EatAnimalBase::Forward() const {
    // Uses the local rotation, so the result is in the parent's space and can be added to
    // localPosition.
    return transform().localRotation() * engine::Vec3(0.f, 0.f, 1.f);
}

// ---- frame ----

void EatAnimalBase::Update() {
    if (GameDataMng::Ins().IsPause()) return;
    if (runner && IsRacing()) {
        runner->UpdateMove();
        if (runner->IsReachedEnd()) {
            // The runner is dropped before LeaveRace, and the return keeps the rest of this
            // frame's work off an animal that has left the race.
            runner.reset();
            EatGamepLogic::Instance().LeaveRace(this);
            return;
        }
    }
    UpdateSpecialBehavior();
    if (isMoving) {
        accumulatedTime += engine::Time::deltaTime();
        // Movement advances in whole steps and carries the rest over: with a step of 0.02, a frame
        // of 0.05 seconds runs two and keeps 0.01.
        while (accumulatedTime >= FIXED_TIME_STEP) {
            UpdateMovement(FIXED_TIME_STEP);
            accumulatedTime -= FIXED_TIME_STEP;
        }
    }
}

engine::Vec3 EatAnimalBase::RayOrigin() const {
    const engine::Vec3 p = transform().position();
    return {p.x, kRayHeight, p.z};
}

void EatAnimalBase::UpdateMovement(float timeStep) {
    // An earlier step of the same frame may have stopped the animal while Update's loop still has
    // steps left; those end here.
    if (!isMoving) return;
    engine::RaycastHit hit;
    // The ray is cast before the move, so an obstacle within reach stops the animal before it
    // steps into it. A true result ends the step.
    if (PerformRaycast(RayOrigin(), engine::Vec3(0.f, 0.f, 1.f), raycastDistance, hit) &&
        HandleCollision(hit))
        return;
    if (!isMoving) return;  // taken by the race track
    if (!IsVisibleOnScreen() && !IsRemove()) {
        EatGamepLogic& logic = EatGamepLogic::Instance();
        // Copied before the removal, so the log does not depend on what those calls leave in the
        // object.
        const int32_t index = _objIndex;
        logic.RemoveAnimal(this);
        logic.LeaveRace(this);
        engine::Log::Info("Object moved out of screen == " + std::to_string(index));
        return;
    }
    transform().setPosition(transform().position() + transform().forward() * (moveSpeed * timeStep));
    // Taken after the move, so a later stop snaps to the cell the animal has reached, not the one
    // it started from.
    PrevPosIndex = EatGamepLogic::Instance().eatGrid.CellPositionToIndex(transform().localPosition());
}

bool EatAnimalBase::PerformRaycast(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                                   engine::RaycastHit& hit) {
    const engine::Vec3 dir = transform().TransformDirection(direction);
    // The direction comes in local space and the distance in board units: at a board scale of 0.5,
    // a distance of 2 covers 1 world unit. hit is written only on success.
    if (auto h = engine::Physics::Raycast(origin, dir, distance * BoardScale(), clickableLayerMask)) {
        hit = *h;
        return true;
    }
    return false;
}

bool EatAnimalBase::IsVisibleOnScreen() {
    const engine::Vec3 p = transform().position();
    // No camera is asked: the test is a square around the world origin. A position of x 3 and z -8
    // compares 8 with BoardLimit.
    return std::max(std::fabs(p.x), std::fabs(p.z)) < BoardLimit;
}

bool EatAnimalBase::HandleCollision(const engine::RaycastHit& hit) {
    engine::GameObject* obj = hit.gameObject;
    // A true result means the way is blocked and the step must end; false lets the caller go on.
    if (!obj) return false;
    EatGamepLogic& logic = EatGamepLogic::Instance();
    if (auto* piece = obj->GetComponent<EatObjectBase>()) {
        if (auto* fruit = dynamic_cast<EatFruitObj*>(piece); fruit && fruit->IsGround()) {
            if (fruit->ObjColor() != _ObjColor) {
                HitObstacle();
                return true;
            }
            LevelHooks::PlaySfx("eatFruit", 1.f);
            // A fruit of the animal's own colour is eaten without breaking the run, hence the
            // false below.
            logic.EatRemoveFruit(fruit, false);
            logic.EffRecycleFruit(fruit);
            return false;
        }
        if (auto* other = dynamic_cast<EatAnimalBase*>(piece); other && other->IsGround()) {
            HitObstacle();
            // The animal that was struck stops too. If it was running, its own StopMove snaps it
            // to its last cell.
            other->BeHit(this);
            return true;
        }
        // Pieces that are no longer on the ground do not block.
        return false;
    }
    engine::GameObject* parent = obj->parentObject();
    RaceContainer* race = parent ? parent->GetComponent<RaceContainer>() : nullptr;
    if (IsGround() && race) {
        // Clearing the flag ends the free run: UpdateMovement leaves at its second isMoving test,
        // and from the next frame Update drives the runner instead.
        isMoving = false;
        logic.EnterRance(this);
        // On the track it is passed through: its colliders would hide the track's edge from geese behind it.
        SetCollidersEnabled(false);
        runner = race->StartRacing(gameObject(), hit);
        // StartRacing can yield no runner, and a negative race speed is raised to zero.
        if (runner) runner->SetMoveSpeed(std::max(0.f, raceMoveSpeed));
        logic.UpdateAdditionState();
    }
    engine::Log::Info("HandleCollision == " + obj->name());
    return false;
}

void EatAnimalBase::HitObstacle() {
    StopMove();
    SetAnimation("Strike", false);
    LevelHooks::ShowVertigoEff(gameObject(), 0.f);
    HandleSpecialCollision();
}

void EatAnimalBase::BeHit(EatAnimalBase* /*animal*/) {
    StopMove();
    SetAnimation("BeHit", false);
}

void EatAnimalBase::StopMove() {
    // Only a running animal is snapped to its cell; one struck at rest keeps its position.
    if (isMoving) SetCellPosition(PrevPosIndex);
    isMoving = false;
    // Comes after the snap and the flag, so the check meets the animal at rest on its cell.
    EatGamepLogic::Instance().CheckStuckDead();
    if (engine::GameObject* trail = spray.get()) trail->SetActive(false);
}

void EatAnimalBase::SetCellPosition(int32_t index) { EatModeHelper::SetObjCellPosition(transform(), index); }

// ---- tap ----

void EatAnimalBase::HandleClick() {
    if (!IsGround()) return;
    EatGamepLogic& logic = EatGamepLogic::Instance();
    const EatPropType prop = logic.CurPropType();
    if (prop == EatPropType::Eliminate) return;
    // A cover refuses the tap only when no prop is active, so the Remove prop also works on a
    // covered animal.
    if (prop == EatPropType::None) {
        if (ATBase* cover = Addition(); cover && !cover->CanClick()) {
            LevelHooks::ShowMsg(cover->tp() == AdditionType::Eggshell ? Constant::ATEggshellTip
                                                                      : Constant::ATSwitchTip);
            return;
        }
    }
    LevelHooks::Vibrate(1);
    LevelHooks::PlaySfx("eatClick", 1.f);
    if (prop == EatPropType::Remove) {
        logic.ExcuteProp(this);
        return;
    }
    if (isMoving) return;
    isMoving = true;
    SetAnimation("Run", true);
    ShowTrailing();
    // A hint may be in mid-hop; stopping it snaps the animal to its cell, so the run starts from
    // there.
    StopOpsAct();
}

void EatAnimalBase::ShowTrailing() {
    if (engine::GameObject* trail = spray.get()) {
        trail->SetActive(true);
        return;
    }
    const auto& trails = UserModel::Ins().useTrailing();
    // The first trail in use counts, unless a mode other than normal supplies a positive one. With
    // trails {7, 3} normal mode gives 7; a challenge value of 5 gives 5 elsewhere. Zero or less
    // shows none.
    int32_t id = trails.empty() ? 0 : trails.front();
    if (!GameDataMng::Ins().IsNormalMode() && LevelHooks::ChallengeFirstTrailing() > 0)
        id = LevelHooks::ChallengeFirstTrailing();
    if (id <= 0) return;
    const uint64_t generation = generation_;
    LevelHooks::ShowTrailingEff(
        id, gameObject(), [self = engine::Ref<EatAnimalBase>(this), generation](engine::GameObject* obj) {
            if (!obj) return;
            // The effect arrives late. If the animal was recycled or already has a trail, this one
            // goes back to the pool instead of being left without an owner.
            if (!self || self->generation_ != generation || self->spray) {
                LevelHooks::ReturnObject(obj->name(), obj);
                return;
            }
            self->spray = obj;
            // The animal may have stopped during the load, so the trail shows only while it runs
            // or races.
            obj->SetActive(self->isMoving || self->runner != nullptr);
        });
}

// ---- hint ----

void EatAnimalBase::PlayOpsTip() {
    PlayOpsAct(2);
    if (EatGameUI* ui = EatGamepLogic::Instance().gameUI.get()) ui->OnOpsMovableTip(this);
}

void EatAnimalBase::PlayOpsAct(int loop) {
    if (opsTipSequence) opsTipSequence->Kill();
    // Snapping first keeps repeated hints from drifting: otherwise home could be read in the
    // middle of an earlier hop.
    SetCellPosition(PrevPosIndex);
    const engine::Vec3 home = transform().localPosition();
    const engine::Vec3 ahead = home + Forward() * kNudge;
    opsTipSequence = engine::Tweens::NewSequence();
    opsTipSequence->Append(engine::Tweens::LocalMove(gameObject(), ahead, kNudgeTime))
        ->Append(engine::Tweens::LocalMove(gameObject(), home, kNudgeTime));
    opsTipSequence->SetLoops(loop);
    // Binds the sequence to this component, so that Recycle's KillAll(this) reaches it.
    opsTipSequence->SetTarget(this);
}

void EatAnimalBase::StopOpsAct() {
    // Without a hint there is no snap either, so calling this on an animal in mid-run does not
    // throw it back.
    if (!opsTipSequence) return;
    opsTipSequence->Kill();
    opsTipSequence.reset();
    SetCellPosition(PrevPosIndex);
}

void EatAnimalBase::RemoveOpsTip() {
    StopOpsAct();
    if (EatGameUI* ui = EatGamepLogic::Instance().gameUI.get()) ui->OnOpsMovableTip(nullptr);
}

// ---- rays ----

std::optional<engine::RaycastHit> EatAnimalBase::GetRayCastResult(float distance) {
    engine::RaycastHit hit;
    if (!PerformRaycast(RayOrigin(), engine::Vec3(0.f, 0.f, 1.f), distance, hit)) return std::nullopt;
    return hit;
}

std::vector<engine::RaycastHit> EatAnimalBase::GetRayCastResultAll(float distance) {
    const engine::Vec3 dir = transform().TransformDirection(engine::Vec3(0.f, 0.f, 1.f));
    return engine::Physics::RaycastAll(RayOrigin(), dir, distance * BoardScale(), clickableLayerMask);
}

namespace {

// A grounded goose, or a grounded fruit of another colour than color.
bool Blocks(engine::GameObject* obj, int32_t color) {
    auto* piece = obj ? obj->GetComponent<EatObjectBase>() : nullptr;
    if (!piece || !piece->IsGround()) return false;
    // Another animal blocks whatever its colour; colour matters for fruit alone.
    if (dynamic_cast<EatAnimalBase*>(piece)) return true;
    return dynamic_cast<EatFruitObj*>(piece) && piece->ObjColor() != color;
}

}  // namespace

bool EatAnimalBase::HasObstacles(float distance) {
    // Looks at the nearest hit alone, unlike CanOperation, which goes through them all.
    const auto hit = GetRayCastResult(distance);
    return hit && Blocks(hit->gameObject, _ObjColor);
}

bool EatAnimalBase::CanOperation() {
    if (!IsGround() || !AdditonCanClick()) return false;
    // Fruit of the own colour would be eaten on the way, so what lies behind it counts as well: an
    // own-colour fruit followed by another colour still gives false.
    for (const engine::RaycastHit& h : GetRayCastResultAll(FarRay))
        if (Blocks(h.gameObject, _ObjColor)) return false;
    return true;
}

// ---- Fresh ----

void EatAnimalBase::TurnOut(bool isTween) {
    engine::Log::Info(
        engine::FormatText("TurnOut1 ==   {0}    {1}",
                           {std::to_string(static_cast<int32_t>(faceType)), std::to_string(PrevPosIndex)}));
    const EatGridMgr& grid = EatGamepLogic::Instance().eatGrid;
    const auto [dx, dy] = EatModeHelper::GetFaceVector(faceType);
    const auto [x, y] = grid.GetXy(PrevPosIndex);
    // A goose on the outer line facing inwards has no cell behind it.
    if (!grid.IsValidCell(x - dx, y - dy)) return;
    // The step back uses the old facing, so it must come before Reverse. From cell (3, 4) facing
    // (0, 1), the animal lands on (3, 3) facing (0, -1).
    PrevPosIndex = grid.GetIndex(x - dx, y - dy);
    SetCellPosition(PrevPosIndex);
    faceType = EatModeHelper::Reverse(faceType);
    engine::Log::Info(
        engine::FormatText("TurnOut2 ==   {0}    {1}",
                           {std::to_string(static_cast<int32_t>(faceType)), std::to_string(PrevPosIndex)}));
    if (!isTween) {
        transform().setRotation(glm::angleAxis(glm::radians(180.f), engine::Vec3(0, 1, 0)) *
                                transform().rotation());
        return;
    }
    const uint64_t generation = generation_;
    // FastBeyond360 lets the angle run past a full turn: from 270 the tween goes on to 450 rather
    // than wrapping.
    engine::Tweens::Rotate(gameObject(), transform().eulerAngles() + engine::Vec3(0.f, 180.f, 0.f), kTurnTime,
                           engine::RotateMode::FastBeyond360)
        ->SetTarget(this)
        ->OnComplete([self = engine::Ref<EatAnimalBase>(this), generation] {
            if (!self || self->generation_ != generation) return;
            self->PlayOpsAct(3);
            // The warning is read again once the model faces its new way.
            EatGamepLogic::Instance().CheckStuckDead();
        });
}

// ---- leaving ----

void EatAnimalBase::Later(float seconds, std::function<void(EatAnimalBase&)> fn) {
    const uint64_t generation = generation_;
    engine::DelayedCall(
        seconds,
        [self = engine::Ref<EatAnimalBase>(this), generation, fn = std::move(fn)] {
            // Runs fn only if the component still exists and has not been recycled since the call
            // was scheduled.
            if (self && self->generation_ == generation) fn(*self);
        },
        true, this);
}

void EatAnimalBase::Blast(MovableType type) {
    LevelHooks::PlaySfx("baozha", 1.f);
    // The animal vanishes after half a second and the failure is shown half a second later. Both
    // waits go through Later, so a recycle in between cancels what is left.
    Later(0.5f, [type](EatAnimalBase& self) {
        self.gameObject()->SetActive(false);
        self.Later(0.5f, [type](EatAnimalBase& again) {
            EatGamepLogic::Instance().ShowMovableToFail(&again, type);
        });
    });
}

void EatAnimalBase::DestroyEffects(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    // DestroyImmediate shortens the child list at once; counting down keeps the remaining indices
    // valid, where counting up would skip children.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::DestroyImmediate(t.GetChild(i)->gameObject());
}

void EatAnimalBase::Recycle() {
    // Raised first, so callbacks still pending from this use no longer match.
    ++generation_;
    OnRemove();
    isMoving = false;
    _sheepPalce = SheepPlaceState::Ground;
    if (engine::GameObject* trail = spray.get()) LevelHooks::ReturnObject(trail->name(), trail);
    spray = nullptr;
    if (opsTipSequence) opsTipSequence->Kill();
    opsTipSequence.reset();
    // Tweens are bound either to the game object or, through SetTarget, to this component, so both
    // are cleared.
    engine::Tweens::KillAll(gameObject());
    engine::Tweens::KillAll(this);
    if (ATBase* cover = addition.get(); cover && !cover->IsRemoved()) cover->Remove();
    addition = nullptr;
    // Undoes what a type 1 cover or a race entry changed, the hidden skin and the disabled
    // colliders, so the next use starts visible and can be hit.
    SetSkinVisible(true);
    runner.reset();
    SetCollidersEnabled(true);
    // Comes last, because once returned the object may be handed out again and must already be
    // reset.
    EatGamePool::Return(gameObject()->name(), gameObject());
}

void EatAnimalBase::DumpFields(engine::Json& out) const {
    EatObjectBase::DumpFields(out);
    out["face"] = static_cast<int32_t>(faceType);
    out["cell"] = PrevPosIndex;
    out["isMoving"] = isMoving;
    // The runner exists from StartRacing until the track's end or Recycle, so its presence stands
    // for being on the track.
    out["onTrack"] = runner != nullptr;
}

}  // namespace game
