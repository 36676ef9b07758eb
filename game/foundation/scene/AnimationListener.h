#pragma once
#include <functional>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/RoutineHandle.h"

namespace game {

// Plays a named clip of its owner's clip animation, once or looped, and reports the end of a one-shot clip.
// The wait for the end runs as a per-frame routine of the owner, so it stops when the owner goes. Owned by a
// goose or a cover; at most one wait at a time.
class AnimationListener {
public:
    using OnComplete = std::function<void(const std::string&)>;

    AnimationListener(engine::Component* owner, engine::ClipAnimation* anim);
    ~AnimationListener();
    AnimationListener(const AnimationListener&) = delete;
    AnimationListener& operator=(const AnimationListener&) = delete;

    // False when there is no clip player (warned) or, with hasAnimationCheck, no clip of that name. A new
    // play drops the earlier one-shot clip's callback.
    bool PlayAnimation(const std::string& animationName, bool isLoop, OnComplete onComplete,
                       bool hasAnimationCheck);
    bool IsAnimationPlaying(const std::string& animationName) const;
    // The first playing clip in the player's order; empty when none.
    std::string GetCurrentAnimationName() const;
    // Ends the current wait without calling back.
    void StopAnimationCoroutine();
    void Cleanup();

    engine::ClipAnimation* anim() const { return anim_.get(); }
    bool isWaiting() const { return currentAnimationCoroutine.IsRunning(); }

private:
    engine::Ref<engine::Component> owner;
    engine::Ref<engine::ClipAnimation> anim_;
    engine::RoutineHandle currentAnimationCoroutine;
    OnComplete onAnimationCompleteCallback;
};

}  // namespace game
