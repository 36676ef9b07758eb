#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

int Engine::AddHook(FramePhase phase, Hook hook, int priority) {
    int token = nextToken_++;
    Entry e{phase, priority, token, std::move(hook)};
    auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), e, [](const Entry& a, const Entry& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.priority < b.priority;
    });
    hooks_.insert(pos, std::move(e));
    return token;
}

void Engine::RemoveHook(int token) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Entry& e) { return e.token == token; }),
                 hooks_.end());
}

void Engine::RunPhase(FramePhase phase) {
    // A snapshot: hooks may add or remove hooks.
    std::vector<Hook> run;
    for (auto& e : hooks_)
        if (e.phase == phase) run.push_back(e.hook);
    for (auto& h : run) h();
}

void Engine::Step(float unscaledDelta) { Step(unscaledDelta, Time::realtimeSinceStartup() + unscaledDelta); }

void Engine::Step(float unscaledDelta, double realtime) {
    Time::BeginFrame(unscaledDelta, realtime);
    World& w = World::Get();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Update);
    w.UpdateComponents();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::LateUpdate);
    w.LateUpdateComponents();
    RunPhase(FramePhase::Destroy);
    w.FlushDestroys();
    w.EndFrame();
    RunPhase(FramePhase::Draw);
}

void Engine::AddResetHandler(std::function<void()> fn) { resetHandlers_.push_back(std::move(fn)); }

void Engine::Reset() {
    auto handlers = resetHandlers_;
    for (auto& h : handlers) h();
    World::Reset();
    // Objects torn down above may have started work from their disable and destroy hooks (a dialog that
    // opens the next one on closing): that work is dropped too.
    for (auto& h : handlers) h();
    quit_ = false;
    Time::Reset();
}

}  // namespace engine
