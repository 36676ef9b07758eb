#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Component;
class GameObject;

// Makes and controls tweens (see Tween for timing and targets, Sequence for timelines).
//
// Transform tweens take the object and target it, so KillAll(obj) / IsTweening(obj) find them; a
// missing object gives an inactive tween (and a warning), so chained calls stay safe. Anything else
// (anchored positions, fills, fades, sizes, material values) goes through To() with a getter and a
// setter; give such a tween its object with SetTarget so it stops when the object goes:
//
//   Tweens::To([img] { return img->fillAmount(); }, [img](float v) { img->setFillAmount(v); }, 1.f, 0.5f)
//       ->SetTarget(img);
class Tweens {
  public:
    // World position, and one world axis.
    static TweenPtr Move(GameObject* obj, const Vec3& to, float duration);
    static TweenPtr MoveX(GameObject* obj, float to, float duration);
    static TweenPtr MoveY(GameObject* obj, float to, float duration);
    static TweenPtr MoveZ(GameObject* obj, float to, float duration);
    // Local position, and one local axis.
    static TweenPtr LocalMove(GameObject* obj, const Vec3& to, float duration);
    static TweenPtr LocalMoveX(GameObject* obj, float to, float duration);
    static TweenPtr LocalMoveY(GameObject* obj, float to, float duration);
    static TweenPtr LocalMoveZ(GameObject* obj, float to, float duration);
    // To world / local Euler angles in degrees (or by them about the local axes: RotateMode::LocalAxisAdd).
    static TweenPtr Rotate(GameObject* obj, const Vec3& euler, float duration,
                           RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(GameObject* obj, const Vec3& euler, float duration,
                                RotateMode mode = RotateMode::Fast);
    // Local scale, or the same factor on all three axes.
    static TweenPtr Scale(GameObject* obj, const Vec3& to, float duration);
    static TweenPtr Scale(GameObject* obj, float to, float duration);

    // Any float, Vec2, Vec3 or Vec4 (colour) value, from what get() answers when the tween starts to `to`.
    template <class T, class Get, class Set>
    requires std::is_invocable_r_v<T, Get&> && std::is_invocable_v<Set&, const T&>
    static TweenPtr To(Get get, Set set, const T& to, float duration) {
        auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
        Register(t);
        return t;
    }
    // A float from `from` to `to`, each step handed to set (e.g. a 0..1 parameter driving a curve).
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> set);
    // An empty sequence to Append to.
    static SequencePtr NewSequence();

    // Kills every tween that works on the target (sequences included, see Sequence); the count killed.
    // complete = true jumps them to their end and calls their OnComplete.
    static int KillAll(const void* target, bool complete = false);
    static int KillAll(const GameObject* target, bool complete = false);
    static int KillAll(const Component* target, bool complete = false);
    // A transform's tweens are its object's.
    static int KillAll(const Transform* target, bool complete = false);
    // Kills every tween.
    static int KillEverything(bool complete = false);
    // True while a tween (also a paused or delayed one) works on the target.
    static bool IsTweening(const void* target);
    static bool IsTweening(const GameObject* target);
    static bool IsTweening(const Component* target);
    static bool IsTweening(const Transform* target);
    // Top-level tweens still active.
    static int ActiveCount();

  private:
    static void Register(const TweenPtr& tween);
};

}  // namespace engine
