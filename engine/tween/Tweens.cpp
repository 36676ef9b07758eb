/*
 * Builds tweens and puts them in TweenManager's list, which advances them every frame. The
 * transform factories check the object for null, wrap its transform in a getter and a setter
 * (rotations use RotateTween) and make the object the target before registering. The closures hold
 * a raw pointer, so they rely on that target: the manager kills a tween whose target is gone
 * instead of advancing it. The kill and query calls pass an address for the manager to match
 * against targets.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// A tween whose object is missing: already ended, so chained calls do nothing.
TweenPtr Missing(const char* what) {
    Log::Warning(std::string("Tween ") + what + ": the object is missing");
    auto t = std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.f, 0.f);
    // Killed and not given to the manager, so it does not count as active and an OnComplete
    // chained to it does not run.
    t->Kill();
    return t;
}

template <class T>
TweenPtr Make(GameObject* obj, std::function<T()> get, std::function<void(const T&)> set, const T& to,
              float duration) {
    // Callers name T explicitly, since it cannot be deduced from a lambda passed as a
    // std::function.
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    t->SetTarget(obj);
    TweenManager::Add(t);
    return t;
}

// One axis of a position, world or local.
TweenPtr MoveAxis(GameObject* obj, int axis, float to, float duration, bool local) {
    if (!obj) return Missing("move");
    return Make<float>(
        obj,
        [obj, axis, local] {
            return local ? obj->transform().localPosition()[axis] : obj->transform().position()[axis];
        },
        [obj, axis, local](const float& v) {
            Transform& t = obj->transform();
            // The other two axes are read afresh at each step, so MoveX and MoveY can run together
            // on one object, while Move writes all three.
            Vec3 p = local ? t.localPosition() : t.position();
            p[axis] = v;
            if (local)
                t.setLocalPosition(p);
            else
                t.setPosition(p);
        },
        to, duration);
}
}  // namespace

// Lets the To template in the header reach the manager without including TweenManager.h.
void Tweens::Register(const TweenPtr& tween) { TweenManager::Add(tween); }

TweenPtr Tweens::Move(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Missing("move");
    return Make<Vec3>(
        obj, [obj] { return obj->transform().position(); },
        [obj](const Vec3& v) { obj->transform().setPosition(v); }, to, duration);
}

TweenPtr Tweens::MoveX(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 0, to, duration, false);
}
TweenPtr Tweens::MoveY(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 1, to, duration, false);
}
TweenPtr Tweens::MoveZ(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 2, to, duration, false);
}

TweenPtr Tweens::LocalMove(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Missing("move");
    return Make<Vec3>(
        obj, [obj] { return obj->transform().localPosition(); },
        [obj](const Vec3& v) { obj->transform().setLocalPosition(v); }, to, duration);
}

TweenPtr Tweens::LocalMoveX(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 0, to, duration, true);
}
TweenPtr Tweens::LocalMoveY(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 1, to, duration, true);
}
TweenPtr Tweens::LocalMoveZ(GameObject* obj, float to, float duration) {
    return MoveAxis(obj, 2, to, duration, true);
}

TweenPtr Tweens::Rotate(GameObject* obj, const Vec3& euler, float duration, RotateMode mode) {
    if (!obj) return Missing("rotate");
    // RotateTween takes the object itself, not a getter and setter, so Make does not fit and the
    // target and registration are handled here.
    auto t = std::make_shared<RotateTween>(obj, euler, duration, mode, false);
    t->SetTarget(obj);
    TweenManager::Add(t);
    return t;
}

TweenPtr Tweens::LocalRotate(GameObject* obj, const Vec3& euler, float duration, RotateMode mode) {
    if (!obj) return Missing("rotate");
    auto t = std::make_shared<RotateTween>(obj, euler, duration, mode, true);
    t->SetTarget(obj);
    TweenManager::Add(t);
    return t;
}

TweenPtr Tweens::Scale(GameObject* obj, const Vec3& to, float duration) {
    if (!obj) return Missing("scale");
    return Make<Vec3>(
        obj, [obj] { return obj->transform().localScale(); },
        [obj](const Vec3& v) { obj->transform().setLocalScale(v); }, to, duration);
}

TweenPtr Tweens::Scale(GameObject* obj, float to, float duration) { return Scale(obj, Vec3(to), duration); }

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> set) {
    auto t = std::make_shared<ValueTween<float>>([from] { return from; },
                                                 [set = std::move(set)](const float& v) {
                                                     // The wrapping lambda is never empty, so
                                                     // ValueTween's own check cannot catch an empty set,
                                                     // and calling an empty std::function throws. With
                                                     // the test, such a tween still runs as a plain timer
                                                     // for OnComplete.
                                                     if (set) set(v);
                                                 },
                                                 to, duration);
    TweenManager::Add(t);
    return t;
}

SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Add(s);
    return s;
}

int Tweens::KillAll(const void* target, bool complete) { return TweenManager::KillTarget(target, complete); }
int Tweens::KillAll(const GameObject* target, bool complete) {
    return TweenManager::KillTarget(static_cast<const void*>(target), complete);
}
// A pointer to a derived component picks this overload over the untyped one and converts to
// Component* first, so the address compared does not depend on which derived type the caller
// holds.
int Tweens::KillAll(const Component* target, bool complete) {
    return TweenManager::KillTarget(static_cast<const void*>(target), complete);
}
int Tweens::KillAll(const Transform* target, bool complete) {
    // The factories target the object, not its transform, so the transform's own address would not
    // match their tweens.
    return target ? KillAll(target->gameObject(), complete) : 0;
}
int Tweens::KillEverything(bool complete) { return TweenManager::KillEverything(complete); }

bool Tweens::IsTweening(const void* target) { return TweenManager::IsTweening(target); }
bool Tweens::IsTweening(const GameObject* target) {
    return TweenManager::IsTweening(static_cast<const void*>(target));
}
bool Tweens::IsTweening(const Component* target) {
    return TweenManager::IsTweening(static_cast<const void*>(target));
}
bool Tweens::IsTweening(const Transform* target) { return target && IsTweening(target->gameObject()); }

// Includes paused and delayed tweens, and one just made counts before its first update.
int Tweens::ActiveCount() { return TweenManager::ActiveCount(); }

}  // namespace engine
