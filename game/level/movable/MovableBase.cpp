/*
 * Runs one goose from set-up through tap, run and collision to its return to the pool. StartMoving
 * decides whether a tap uses a prop, is refused by a cover or starts a run; Update then advances
 * the run in fixed steps, and each step probes ahead before it moves. A hit either stops the goose
 * on a cell or hands it to a race track, whose runner moves it from then on. A goose leaves
 * through OnRemove, which ends its tweens and animation, and then Recycle, which clears its state
 * for the next Init. Callbacks that may come late hold a Ref and test it first.
 */
#include "game/level/movable/MovableBase.h"

#include <cmath>

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/Shape.h"
#include "engine/tasks/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/level/cover/ATBase.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/movable/MovableRules.h"
#include "game/level/race/RaceContainer.h"
#include "game/level/services/LevelHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

namespace {

// Radius around the world origin, measured on the ground plane by IsVisibleOnScreen.
constexpr float kPlayCircle = 12.f;
// A length in board units, which PerformRaycast multiplies by the board scale; at scale 0.5 the
// ray is 50 long.
constexpr float kFarProbe = 100.f;
constexpr engine::Vec3 kForward{0.f, 0.f, 1.f};

}  // namespace

// ---- set-up ----

void MovableBase::ReadFields(const engine::FieldReader& f) {
    if (f.Has("clickableLayerMask"))
        clickableLayerMask =
            engine::LayerMask::FromJson(f.json().at("clickableLayerMask"), clickableLayerMask);
    if (f.Has("skinMr")) skinMr = f.Object("skinMr");
    moveSpeed = f.Get<float>("moveSpeed", moveSpeed);
    raycastDistance = f.Get<float>("raycastDistance", raycastDistance);
    showDebugRays = f.Get<bool>("showDebugRays", showDebugRays);
}

// Runs for a fresh goose and again for a pooled one, so whatever the last life switched off or
// released has to be restored here.
void MovableBase::Init(SkinType skinType, const MovableData& data, ConfigMechanism::Row mechanism) {
    mData = data;
    skinTp = skinType;
    type = mechanism ? static_cast<MovableType>(mechanism->gooseType) : MovableType::Normal;
    // Dropped first so that a goose without a model child does not keep an old animation.
    anim = nullptr;
    if (transform().childCount() > 0)
        anim = transform().GetChild(0)->gameObject()->GetComponent<engine::ClipAnimation>();
    nextPosition = transform().position();
    // HandleCollision switches the collider off when a goose enters a track.
    if (auto* col = GetComponent<engine::Collider>()) col->setEnabled(true);
    InitializeSpecialProperties(mechanism);
    // Plays straight on the clip component, because the listener that SetAnimation needs may not
    // exist until two steps later.
    playAnimation("Stand", true);
    SetPaths(mData.paths);
    if (!animListener) animListener = std::make_unique<AnimationListener>(this, anim.get());
    // OnRemove empties this value, and SetOutlineValue ignores calls while it is empty.
    if (!materialPropertyBlock) materialPropertyBlock = 0.f;
}

// Takes the parent's x scale for the whole board, which suits a uniformly scaled parent; without a
// parent distances stay as they are.
float MovableBase::BoardScale() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->localScale().x : 1.f;
}

MoveableFaceType MovableBase::Facing() const {
    return MovableRules::GetMoveableFaceType(transform().localEulerAngles().y);
}

// The position is taken into the parent's space first, since the grid knows nothing of the board's
// own turn or scale. The cell may lie off the board.
GridData::RowCol MovableBase::CurrentCell() const {
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 p =
        parent ? parent->InverseTransformPoint(transform().position()) : transform().position();
    return GridData::Ins().GetGridPosition(p.x, p.z);
}

// Treats a cover that has been removed as no cover, even while the reference still holds it.
ATBase* MovableBase::Addition() const {
    ATBase* a = addition.get();
    return a && !a->IsRemoved() ? a : nullptr;
}

// ---- frame ----

void MovableBase::Update() {
    // A pause also stops the time accumulator, so no backlog of steps is run on resuming.
    if (GameDataMng::Ins().IsPause()) return;
    // The second test lets DrawDebugRay hide an existing line after the flag is switched off.
    if (showDebugRays || debugRay_) DrawDebugRay();
    UpdateSpecialBehavior();
    if (runner) {
        runner->UpdateMove();
        // The end of the track is the end of this life. The return keeps the rest of the frame
        // away from a goose already handed back.
        if (runner->IsReachedEnd()) {
            runner.reset();
            OnRemove();
            Recycle();
            return;
        }
    }
    if (isMoving) {
        // Fixed steps keep the distance between two probes independent of the frame rate. With 0.4
        // of a step left over and a frame lasting 1.8 steps, two steps run and 0.2 is carried on.
        accumulatedTime += engine::Time::deltaTime();
        while (accumulatedTime >= FIXED_TIME_STEP) {
            UpdateMovement(FIXED_TIME_STEP);
            accumulatedTime -= FIXED_TIME_STEP;
        }
    }
}

void MovableBase::UpdateMovement(float timeStep) {
    // A collision in one step clears isMoving, so the remaining steps of the same frame do
    // nothing.
    if (!isMoving) return;
    engine::RaycastHit hit;
    // Past the play circle the goose has left the level: it runs on until recycled, and only the track may
    // still take it there; it bumps nothing and is not counted out a second time.
    if (PerformRaycast(transform().position(), kForward, raycastDistance, hit) && (!isOut || TrackOf(hit)) &&
        HandleCollision(hit))
        return;
    if (!isOut && !IsVisibleOnScreen()) {
        // Set before the rest so that leaving is counted once, though the goose keeps moving and
        // stays outside.
        isOut = true;
        UserModel::Ins().setDeadType(0);
        engine::Log::Info("Object moved out of screen == " + mData.index);
        OnRemove();
        GameDataMng::Ins().RemoveMovable(this);
        // The goose runs on for half a second before it is recycled. The handle is kept because
        // entering a track or an earlier Recycle has to cancel this call.
        outRecycle_ = engine::DelayedCall(
            0.5f,
            [self = engine::Ref<MovableBase>(this)] {
                if (self) self->Recycle();
            },
            true, this);
    }
    // Speed is in board units: speed 10, scale 0.5 and a step of 0.02 move the goose 0.1 in the
    // world.
    transform().setPosition(transform().position() +
                            transform().forward() * (moveSpeed * BoardScale() * timeStep));
}

// The track component is looked for on the parent of the object hit, not on that object itself.
RaceContainer* MovableBase::TrackOf(const engine::RaycastHit& hit) {
    engine::GameObject* parent = hit.gameObject ? hit.gameObject->parentObject() : nullptr;
    return parent ? parent->GetComponent<RaceContainer>() : nullptr;
}

// Casts along a direction given in the goose's own space, with the length in board units. On a
// miss the hit argument is left untouched.
bool MovableBase::PerformRaycast(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                                 engine::RaycastHit& hit) {
    const float s = BoardScale();
    const engine::Vec3 dir = transform().TransformDirection(direction);
    const float length = distance * s;
    // An elephant probes one board unit to the left, then to the right, then along the centre. The
    // first ray that hits wins, even if a later one would meet something nearer.
    if (type == MovableType::Elephant) {
        const engine::Vec3 side = transform().right() * s;
        for (const engine::Vec3& o : {origin - side, origin + side}) {
            if (auto h = engine::Physics::Raycast(o, dir, length, clickableLayerMask)) {
                hit = *h;
                return true;
            }
        }
    }
    if (auto h = engine::Physics::Raycast(origin, dir, length, clickableLayerMask)) {
        hit = *h;
        return true;
    }
    return false;
}

// No camera is asked; the test is the distance from the origin. At (8, 8) it is about 11.3 and the
// goose is inside, at (9, 9) about 12.7 and it is outside.
bool MovableBase::IsVisibleOnScreen() {
    const engine::Vec3 p = transform().position();
    return std::sqrt(p.x * p.x + p.z * p.z) < kPlayCircle;
}

// Returns true when the hit ends this run, so the caller must not move the goose further, and
// false when it may pass through.
bool MovableBase::HandleCollision(const engine::RaycastHit& hit) {
    engine::GameObject* obj = hit.gameObject;
    if (isMoving) {
        if (RaceContainer* race = TrackOf(hit)) {
            // From here the runner moves the goose, so the fixed-step movement must stop or both
            // would drive it.
            isMoving = false;
            if (auto* col = GetComponent<engine::Collider>()) col->setEnabled(false);
            runner = race->StartRacing(gameObject(), hit);
            runner->SetMoveSpeed(RaceSpeed);
            GameDataMng::Ins().UpdateAdditionState();
            if (isOut)
                outRecycle_.Kill();  // already counted out; the track's end recycles it
            else
                GameDataMng::Ins().RemoveMovable(this);
            return true;
        }
    }
    MovableBase* other = obj ? obj->GetComponent<MovableBase>() : nullptr;
    if (other) {
        // Passing through needs both geese to be of a type free of collisions and the other one to
        // be moving; a standing one is still bumped.
        if (other->isMoving && MovableRules::IsNoCollisionMoveale(other->type) &&
            MovableRules::IsNoCollisionMoveale(type))
            return false;
        // Two geese in a follow move with the same face do not bump each other. Zero means no
        // follow move, so it is not allowed to match.
        if (other->followMoveFace > 0 && other->followMoveFace == followMoveFace) return false;
    }
    // Must come after the follow test above, because StopMoving clears followMoveFace.
    StopMoving();
    SetAnimation("Strike", false);
    LevelHooks::ShowVertigoEff(gameObject(), type == MovableType::LongGoose ? 2.f : 1.f);
    // The goose that was hit is stopped as well, even if it was running.
    if (other) other->BeHit(this);
    HandleSpecialCollision();
    return true;
}

// ---- tap ----

void MovableBase::StartMoving() {
    // A second tap during a run changes nothing.
    if (isMoving) return;
    // Puts a goose in mid-nudge back on its cell, so that the probes below start from its true
    // position.
    RemoveOpsTip();
    GameDataMng& level = GameDataMng::Ins();
    if (const PropType prop = level.CurPropType(); prop != PropType::None) {
        // Read first: the handler ends the use (None) on its last goose, which must still be carried away.
        EventMng::dispatchEvent(EventCode::SelectUseProp, this);
        if (prop == PropType::Remove) {
            SetOutlineValue(2.f);
            LevelHooks::ShowUFOEff(gameObject(), [self = engine::Ref<MovableBase>(this)] {
                if (!self) return;
                // OnRemove comes first to end tweens and animation while the goose is still in
                // use; Recycle comes last because it gives the object away.
                self->OnRemove();
                self->CoinChange();
                self->Recycle();
            });
        }
        // With a prop in hand a tap does not start a run, whichever prop it is.
        return;
    }
    if (ATBase* cover = Addition(); cover && !cover->CanClick()) {
        LevelHooks::ShowMsg(cover->tp() == AdditionType::Eggshell ? Constant::ATEggshellTip
                                                                  : Constant::ATSwitchTip);
        // A goose that stays is no part of a follow move: the geese behind it must meet it.
        followMoveFace = 0;
        return;
    }
    // A clear way means the goose will get out, so the coin and sound come at once. A blocked
    // goose still runs below, until its ray meets the obstacle.
    if (!HasObstacles(kFarProbe)) {
        CoinChange();
        // Has to be set before CheckFollowMove: the geese behind probe ahead as they start, and
        // HasObstacles looks past a finished goose.
        isFinish = true;
        LevelHooks::PlaySfx(level.IsChallengeMode() ? "caodigo" : "goNew", 1.f);
        CheckFollowMove();
    }
    isMoving = true;
    ShowTrailing();
    SetAnimation("Run", true);
}

// Starts the geese queued behind this one. One that already belongs to a follow move does not
// begin another.
void MovableBase::CheckFollowMove() {
    auto pub = ConfigManager::Ins().publicData();
    if (!pub || pub->followSwitch != 1 || followMoveFace > 0) return;
    const int32_t face = static_cast<int32_t>(Facing());
    const std::vector<MovableBase*> behind = GameDataMng::Ins().GetMoveFaceMovables(this);
    if (behind.empty()) return;
    std::vector<engine::Ref<MovableBase>> joiners;
    MovableBase* predecessor = this;
    // The chain grows while each goose sees either nothing or its predecessor ahead. If B sees the
    // tapped goose but C sees one crossing between, B joins and the chain ends there.
    for (MovableBase* g : behind) {
        MovableBase* ahead = g->GetRayCastMovable();
        if (ahead && ahead != predecessor) break;
        joiners.emplace_back(g);
        predecessor = g;
    }
    if (joiners.empty()) return;
    followMoveFace = face;
    // The chain is complete before the first joiner starts, so a start cannot change the probes
    // that built it.
    for (auto& ref : joiners) {
        MovableBase* g = ref.get();
        if (!g) continue;
        // Set before StartMoving so the joiner does not search for followers itself; StartMoving
        // clears it again if a cover holds the joiner back.
        g->followMoveFace = face;
        g->StartMoving();
    }
}

// Pays one coin per life outside challenge mode. Recycle sets the count back to zero.
void MovableBase::CoinChange() {
    GameDataMng& level = GameDataMng::Ins();
    if (level.IsChallengeMode() || coinCount != 0) return;
    level.setCoin(level.Coin() + 1);
    LevelHooks::ShowCoinFly(gameObject());
    ++coinCount;
}

void MovableBase::ShowTrailing() {
    // A trail from an earlier run in this life is shown again instead of asking for a new one.
    if (engine::GameObject* trail = spray.get()) {
        trail->SetActive(true);
        return;
    }
    const auto& trails = UserModel::Ins().useTrailing();
    int32_t id = trails.empty() ? 0 : trails.front();
    // Outside normal mode a positive challenge trail replaces the player's own: with 7 in use and
    // 3 for the challenge, normal mode shows 7 and the others 3.
    if (!GameDataMng::Ins().IsNormalMode() && LevelHooks::ChallengeFirstTrailing() > 0)
        id = LevelHooks::ChallengeFirstTrailing();
    if (id <= 0) return;
    LevelHooks::ShowTrailingEff(id, gameObject(),
                                [self = engine::Ref<MovableBase>(this)](engine::GameObject* obj) {
                                    if (!self || !obj) return;
                                    self->spray = obj;
                                    // The trail may arrive after the goose has stopped, so it is
                                    // shown only if the goose is still running or on a track.
                                    obj->SetActive(self->isMoving || self->runner != nullptr);
                                });
}

// Snaps a moving goose to the nearest cell. A standing one keeps its place, which is why isMoving
// is read before it is cleared.
void MovableBase::StopMoving() {
    if (isMoving)
        transform().setPosition(
            GridData::Ins().GetGridWorldPosition(transform(), static_cast<int32_t>(type)));
    isMoving = false;
    isFinish = false;
    if (engine::GameObject* trail = spray.get()) trail->SetActive(false);
    GameDataMng::Ins().CheckDeadTip();
    // Ends its part in the follow move, so geese still running behind will now bump into it.
    followMoveFace = 0;
}

bool MovableBase::Probe(float distance, engine::RaycastHit& hit) {
    return PerformRaycast(transform().position(), kForward, distance, hit);
}

// Only a goose that has not finished counts as an obstacle. A track or other object hit first
// leaves the way clear, and nothing beyond that first hit is looked at.
bool MovableBase::HasObstacles(float distance) {
    engine::RaycastHit hit;
    if (!Probe(distance, hit) || !hit.gameObject) return false;
    MovableBase* other = hit.gameObject->GetComponent<MovableBase>();
    return other && !other->isFinish;
}

MovableBase* MovableBase::GetRayCastMovable() {
    engine::RaycastHit hit;
    if (!Probe(kFarProbe, hit) || !hit.gameObject) return nullptr;
    return hit.gameObject->GetComponent<MovableBase>();
}

// Tells whether a tap now would let the goose out: no closed cover, not already running, and a
// clear way ahead.
bool MovableBase::CanOperation() {
    if (ATBase* cover = Addition(); cover && !cover->CanClick()) return false;
    if (isMoving || HasObstacles(kFarProbe)) return false;
    return !isFinish;
}

void MovableBase::BeHit(MovableBase* /*movable*/) {
    // A goose on a track belongs to its runner; stopping it here would interfere with the ride.
    if (runner) return;
    StopMoving();
    SetAnimation("BeHit", false);
    if (GameDataMng::Ins().IsNormalMode()) LevelHooks::ShowRippleEff(gameObject());
    HitSound();
}

void MovableBase::HitSound() {
    std::string sound;
    // One skin picks a numbered sound at random, some have a sound of their own, and the rest
    // share the default.
    switch (skinTp) {
        case 2001:
            sound = "gooseNew" + std::to_string(engine::Random::Range(1, 6));
            break;
        case 2004:
            sound = "haitun";
            break;
        case 2006:
            sound = "hema";
            break;
        case 2014:
            sound = "huanxiong";
            break;
        case 2015:
        case 2016:
            sound = "nainiu";
            break;
        case 2021:
            sound = "gou";
            break;
        case 2022:
            sound = "ji";
            break;
        default:
            sound = "tongyong";
            break;
    }
    LevelHooks::PlaySfx(sound, 1.f);
}

void MovableBase::DrawDebugRay() {
    if (!showDebugRays) {
        if (engine::GameObject* line = debugRay_.get()) line->SetActive(false);
        return;
    }
    engine::GameObject* line = debugRay_.get();
    // The line object is made on first use and then reused.
    if (!line) {
        line = engine::GameObject::Create("DebugRay", gameObject());
        auto* lr = line->AddComponent<engine::LineRenderer>();
        lr->setUseWorldSpace(true);
        lr->setColor({1.f, 0.f, 0.f, 1.f});
        lr->setWidth(0.05f);
        debugRay_ = line;
    }
    line->SetActive(true);
    const engine::Vec3 from = transform().position();
    // As long as the centre ray that UpdateMovement casts.
    line->GetComponent<engine::LineRenderer>()->SetPositions(
        {from, from + transform().forward() * (raycastDistance * BoardScale())});
}

// ---- hint and outline ----

void MovableBase::PlayOpsTip() {
    // A nudge cut short is put back first, so the hint never moves the goose off its cell.
    if (opsTipSequence && opsTipSequence->IsActive()) {
        opsTipSequence->Kill();
        transform().setLocalPosition(originalPosition);
    }
    // Read only after an interrupted nudge has been undone; otherwise the shifted place would
    // become the new home.
    originalPosition = transform().localPosition();
    EventMng::dispatchEvent(EventCode::OpsMovableTip, transform().position());
    // Half a unit ahead in the parent's space, to match the local move below.
    const engine::Vec3 ahead = originalPosition + (transform().localRotation() * kForward) * 0.5f;
    opsTipSequence = engine::Tweens::NewSequence();
    opsTipSequence->Append(engine::Tweens::LocalMove(gameObject(), ahead, 0.2f))
        ->Append(engine::Tweens::LocalMove(gameObject(), originalPosition, 0.2f));
    opsTipSequence->SetLoops(2);
    StartBreathingEffect(-1);
    LevelHooks::ShowRippleEff(gameObject());
}

void MovableBase::RemoveOpsTip() {
    if (opsTipSequence && opsTipSequence->IsActive()) {
        opsTipSequence->Kill();
        // Killing the tween leaves the goose wherever the nudge had taken it, so its place is
        // restored by hand.
        transform().setLocalPosition(originalPosition);
    }
    opsTipSequence.reset();
    // The pulse must end before the outline is cleared, or its next value would draw the outline
    // again.
    StopBreathingEffect();
    SetDefaultMaterial();
    // Sent without a position, unlike in PlayOpsTip.
    EventMng::dispatchEvent(EventCode::OpsMovableTip);
}

void MovableBase::SetOutlineValue(float outlineValue) {
    // After OnRemove the block is empty, so a late tween value cannot light up a goose that is
    // leaving.
    if (!skinMr || !materialPropertyBlock) return;
    outlineOn = true;
    materialPropertyBlock = outlineValue;
    DrawOutline(outlineValue);
}

void MovableBase::SetDefaultMaterial() {
    outlineOn = false;
    // An empty block stays empty: filling it here would let outline calls through again after
    // OnRemove.
    if (materialPropertyBlock) materialPropertyBlock = 0.f;
    DrawOutline(0.f);
}

void MovableBase::DrawOutline(float width) {
    engine::GameObject* skin = skinMr.get();
    if (!skin) return;
    for (engine::Shape* s : skin->GetComponentsInChildren<engine::Shape>(true)) s->setOutlineWidth(width);
}

void MovableBase::StartBreathingEffect(int loopNum) {
    // Two pulses at once would write different widths in the same frame.
    StopBreathingEffect();
    engine::Ref<MovableBase> self(this);
    auto set = [self](float v) {
        if (self) self->SetOutlineValue(v);
    };
    breathingSequence = engine::Tweens::NewSequence();
    // One round goes from the widest outline to the narrowest and back in 1.5 seconds.
    breathingSequence->Append(engine::Tweens::Float(OutLineMax, OutLineMin, 0.75f, set)->SetTarget(this))
        ->Append(engine::Tweens::Float(OutLineMin, OutLineMax, 0.75f, set)->SetTarget(this));
    breathingSequence->SetLoops(loopNum);
    // The target lets KillAll(this) in OnRemove find the sequence.
    breathingSequence->SetTarget(this);
    breathingSequence->OnComplete([self] {
        if (!self) return;
        // Releases the finished sequence, then removes the outline it left at its widest.
        self->StopBreathingEffect();
        self->SetDefaultMaterial();
    });
}

void MovableBase::StopBreathingEffect() {
    if (breathingSequence) breathingSequence->Kill();
    breathingSequence.reset();
}

void MovableBase::TurnOut(bool isTween) {
    const float modelZ = transform().childCount() > 0 ? transform().GetChild(0)->localPosition().z : 0.f;
    // The model sits modelZ ahead of the root, so a half turn alone would throw it to the other
    // side. At scale 1 with modelZ 0.5 the model is 0.5 ahead; the root moves 1 forward, and after
    // the turn the model lies 0.5 behind it, where it was.
    transform().setPosition(transform().position() + transform().forward() * (2.f * modelZ * BoardScale()));
    if (!isTween) {
        transform().setRotation(glm::angleAxis(glm::radians(180.f), engine::Vec3(0, 1, 0)) *
                                transform().rotation());
        return;
    }
    // The shift above is immediate, while the turn takes 0.2 seconds.
    engine::Tweens::Rotate(gameObject(), transform().eulerAngles() + engine::Vec3(0.f, 180.f, 0.f), 0.2f,
                           engine::RotateMode::FastBeyond360);
    engine::Ref<MovableBase> self(this);
    auto set = [self](float v) {
        if (self) self->SetOutlineValue(v);
    };
    // Kept apart from breathingSequence, so StopBreathingEffect does not end it; KillAll(this)
    // reaches it through its target.
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Float(OutLineMax, OutLineMin, 0.25f, set))
        ->Append(engine::Tweens::Float(OutLineMin, OutLineMax, 0.25f, set));
    seq->SetLoops(3);
    seq->SetTarget(this);
    seq->OnComplete([self] {
        if (self) self->SetDefaultMaterial();
    });
}

// ---- animations ----

void MovableBase::playAnimation(const std::string& animationName, bool isLoop) {
    engine::ClipAnimation* a = anim.get();
    if (!a || !a->HasClip(animationName)) return;
    a->setWrapMode(isLoop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    a->Play(animationName);
}

void MovableBase::SetAnimation(const std::string& animationName, bool isLoop,
                               AnimationListener::OnComplete onComplete) {
    // After OnRemove there is no listener, and requests for animations are dropped.
    if (!animListener) return;
    engine::Ref<MovableBase> self(this);
    animListener->PlayAnimation(
        animationName, isLoop,
        [self, onComplete = std::move(onComplete)](const std::string& name) {
            if (!self) return;
            // Goes back to Stand before the caller's callback, so an animation started by the
            // callback is not replaced by Stand.
            self->OnAnimationComplete(name);
            if (onComplete) onComplete(name);
        },
        true);
}

void MovableBase::OnAnimationComplete(const std::string& /*animationName*/) { SetAnimation("Stand", true); }

bool MovableBase::IsAnimationPlaying(const std::string& animationName) const {
    return animListener && animListener->IsAnimationPlaying(animationName);
}

std::string MovableBase::GetCurrentAnimationName() const {
    return animListener ? animListener->GetCurrentAnimationName() : std::string();
}

// ---- cover ----

void MovableBase::SetSkinVisible(bool visible) {
    if (engine::GameObject* skin = skinMr.get()) skin->SetActive(visible);
}

// Loads the cover the level data asks for; other values of aType mean no cover.
void MovableBase::InitAddition() {
    const int32_t aType = mData.aType;
    std::string name;
    if (aType == static_cast<int32_t>(AdditionType::Eggshell))
        name = "ATEggshell";
    else if (aType == static_cast<int32_t>(AdditionType::Switch))
        name = "ATSwitch";
    else
        return;
    // One cover per goose, even when asked again.
    if (additionLoading_ || addition) return;
    additionLoading_ = true;
    // Remembers which life asked for the cover. If the load starts in life 3 and the goose is
    // recycled, the counter is 4 when the result arrives and the result is dropped.
    const uint64_t generation = generation_;
    auto handle = engine::AssetManager::LoadAsync<engine::Template>("Assets/3dModel/" + name + ".json");
    handle.OnCompleted([self = engine::Ref<MovableBase>(this), generation, aType](const auto& h) {
        if (!self || self->generation_ != generation) return;  // gone or recycled while loading
        // Cleared before the result is checked, so that a failed load can be asked for again.
        self->additionLoading_ = false;
        if (!h.result()) {
            engine::Log::Error("MovableBase: cover not loaded: " + h.address() + " (" + h.error() + ")");
            return;
        }
        engine::GameObject* obj = engine::Instantiate(h.result(), self->gameObject(), true);
        if (!obj) return;
        obj->setName("Addition");
        ATBase* cover = obj->GetComponent<ATBase>();
        if (!cover) {
            engine::Log::Error("MovableBase: cover template without a cover: " + h.address());
            // The instance is already a child of the goose, so it has to be destroyed rather than
            // left behind.
            engine::Destroy(obj);
            return;
        }
        self->addition = cover;
        cover->Init(self->mData.aVal);
        if (aType == static_cast<int32_t>(AdditionType::Eggshell)) {
            // The goose stays hidden under the shell until the cover reports its removal.
            self->SetSkinVisible(false);
            cover->setOnRemoveCallback([self](bool) {
                if (self) self->SetSkinVisible(true);
            });
        }
    });
}

void MovableBase::UpdateAdditionState() {
    if (ATBase* cover = Addition()) cover->UpdateState();
}

// ---- leaving ----

void MovableBase::OnRemove() {
    // Both kinds of target are needed: moves and turns belong to the object, outline pulses to
    // this component.
    engine::Tweens::KillAll(gameObject());
    engine::Tweens::KillAll(this);
    opsTipSequence.reset();
    if (animListener) {
        animListener->Cleanup();
        animListener.reset();
    }
    StopBreathingEffect();
    materialPropertyBlock.reset();
    outlineOn = false;
}

void MovableBase::Recycle() {
    // Makes any cover load still under way stale, so its result cannot land on the goose's next
    // life.
    ++generation_;
    additionLoading_ = false;
    isFinish = false;
    isOut = false;
    outRecycle_.Kill();  // taken back some other way first: the pooled goose must not be recycled later
    isMoving = false;
    coinCount = 0;
    followMoveFace = 0;
    accumulatedTime = 0.f;
    // OnRemove empties the block without redrawing, so the width already on the shapes is set to
    // zero here.
    SetDefaultMaterial();
    if (animListener) {
        animListener->Cleanup();
        animListener.reset();
    }
    // A cover already removed must not be removed a second time.
    if (ATBase* cover = addition.get(); cover && !cover->IsRemoved()) cover->Remove();
    addition = nullptr;
    // A goose taken away under its eggshell must not come back from the pool hidden.
    SetSkinVisible(true);
    runner.reset();
    if (engine::GameObject* trail = spray.get()) LevelHooks::ReturnObject(trail->name(), trail);
    // The trail now belongs to the pool; keeping the reference would let the next run switch on an
    // object in use elsewhere.
    spray = nullptr;
    // Last, because the goose may be handed out again once it is in the pool.
    LevelHooks::ReturnObject(gameObject()->name(), gameObject());
}

// Covers a goose destroyed without passing through Recycle, so the listener is cleaned up in that
// case too.
void MovableBase::OnDestroy() {
    if (animListener) animListener->Cleanup();
    animListener.reset();
    runner.reset();
}

void MovableBase::DumpFields(engine::Json& out) const {
    out["type"] = static_cast<int32_t>(type);
    out["index"] = mData.index;
    out["isMoving"] = isMoving;
    out["isFinish"] = isFinish;
    out["onTrack"] = runner != nullptr;
    out["coinCount"] = coinCount;
}

}  // namespace game
