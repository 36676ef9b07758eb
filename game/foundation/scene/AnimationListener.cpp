/*
 * Plays clips and watches one-shot ones with a per-frame routine, whose step returns true to keep
 * waiting and false to finish. The handle and the stored callback belong to the same wait and are
 * cleared together.
 */
#include "game/foundation/scene/AnimationListener.h"

#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"

namespace game {

AnimationListener::AnimationListener(engine::Component* owner_, engine::ClipAnimation* anim)
    : owner(owner_), anim_(anim) {}

// The routine captures this, so it must not outlive the listener.
AnimationListener::~AnimationListener() { currentAnimationCoroutine.Stop(); }

bool AnimationListener::PlayAnimation(const std::string& animationName, bool isLoop, OnComplete onComplete,
                                      bool hasAnimationCheck) {
    engine::ClipAnimation* a = anim_.get();
    if (!a) {
        engine::Log::Warning("AnimationListener: Animation组件为空");
        return false;
    }
    // Leaves before the stop below, so asking for a missing clip does not disturb the current
    // wait.
    if (hasAnimationCheck && !a->HasClip(animationName)) return false;
    StopAnimationCoroutine();
    a->Play(animationName);
    a->setWrapMode(isLoop ? engine::WrapMode::Loop : engine::WrapMode::Once);
    // A looped clip has no end to report; its onComplete is dropped.
    if (isLoop) return true;

    onAnimationCompleteCallback = std::move(onComplete);
    currentAnimationCoroutine = engine::Routines::StartEachFrame(owner.get(), [this, animationName] {
        // A destroyed clip player also counts as the end, and the callback still runs.
        if (engine::ClipAnimation* clip = anim_.get(); clip && clip->IsPlaying(animationName)) return true;
        // Cleared before the call: the callback may start the next clip or drop this listener.
        OnComplete done = std::move(onAnimationCompleteCallback);
        onAnimationCompleteCallback = nullptr;
        currentAnimationCoroutine = {};
        // The listener may be gone after this call, so no member is touched afterwards.
        if (done) done(animationName);
        return false;
    });
    return true;
}

bool AnimationListener::IsAnimationPlaying(const std::string& animationName) const {
    engine::ClipAnimation* a = anim_.get();
    return a && a->IsPlaying(animationName);
}

std::string AnimationListener::GetCurrentAnimationName() const {
    engine::ClipAnimation* a = anim_.get();
    if (!a) return "";
    for (const auto& state : a->states())
        if (state.enabled) return state.name;
    return "";
}

void AnimationListener::StopAnimationCoroutine() {
    if (!currentAnimationCoroutine.IsRunning() || !owner) return;
    currentAnimationCoroutine.Stop();
    currentAnimationCoroutine = {};
    onAnimationCompleteCallback = nullptr;
}

void AnimationListener::Cleanup() {
    // Must precede the resets: without an owner the stop returns early.
    StopAnimationCoroutine();
    anim_.reset();
    owner.reset();
}

}  // namespace game
