#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
    bool installed = false;
    std::vector<TweenPtr> tweens;
};

State& S() {
    static State s;
    return s;
}
}  // namespace

void TweenManager::Add(const TweenPtr& tween) {
    State& s = S();
    if (!s.installed) {
        s.installed = true;
        Engine::AddHook(FramePhase::Tweens, [] { Update(); });
        Engine::AddResetHandler([] { Reset(); });
    }
    s.tweens.push_back(tween);
}

void TweenManager::Update() {
    State& s = S();
    const int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made while these run wait for the next frame.
    const size_t count = s.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = s.tweens[i].get();
        if (!t->IsActive() || t->nested_ || t->paused_) continue;
        if (!t->TargetAlive()) {
            t->killed_ = true;
            continue;
        }
        // The frame a tween was made in counts as already spent.
        const double dt = t->createdFrame_ == frame ? 0.0 : (t->unscaled_ ? unscaled : scaled);
        TweenPtr keep = s.tweens[i];
        t->Advance(dt);
    }
    Sweep();
}

void TweenManager::Sweep() {
    auto& list = S().tweens;
    std::vector<TweenPtr> ended;
    auto keep = std::stable_partition(list.begin(), list.end(),
                                      [](const TweenPtr& t) { return t->IsActive() && !t->nested_; });
    for (auto it = keep; it != list.end(); ++it)
        if (!(*it)->nested_) ended.push_back(*it);
    list.erase(keep, list.end());
    // Callbacks may hold the tween's own handle: releasing them breaks such cycles.
    for (auto& t : ended) t->Release();
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (!key) return 0;
    std::vector<TweenPtr> hit;
    for (auto& t : S().tweens)
        if (t->IsActive() && !t->nested_ && t->UsesTarget(key)) hit.push_back(t);
    // Ended tweens leave the list at the next update: a callback of one of them may be running now.
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

int TweenManager::KillEverything(bool complete) {
    std::vector<TweenPtr> hit;
    for (auto& t : S().tweens)
        if (t->IsActive() && !t->nested_) hit.push_back(t);
    // Ended tweens leave the list at the next update: a callback of one of them may be running now.
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

bool TweenManager::IsTweening(const void* key) {
    if (!key) return false;
    for (auto& t : S().tweens)
        if (t->IsActive() && !t->nested_ && t->TargetAlive() && t->UsesTarget(key)) return true;
    return false;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : S().tweens)
        if (t->IsActive() && !t->nested_) ++n;
    return n;
}

void TweenManager::Reset() {
    auto list = std::move(S().tweens);
    S().tweens.clear();
    for (auto& t : list) {
        t->killed_ = true;
        if (!t->nested_) t->Release();
    }
}

}  // namespace engine
