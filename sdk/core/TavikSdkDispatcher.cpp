#include "sdk/core/TavikSdkDispatcher.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tavik {
namespace {

std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

TavikSdkDispatcher* TavikSdkDispatcher::Create() {
    auto* obj = engine::GameObject::Create(kObjectName);
    auto* d = obj->AddComponent<TavikSdkDispatcher>();
    engine::DontDestroyOnLoad(obj);
    return d;
}

void TavikSdkDispatcher::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    hook_ = engine::Engine::AddHook(
        engine::FramePhase::Update, [this] { Step(); }, kHookPriority);
}

void TavikSdkDispatcher::OnDestroy() {
    engine::Engine::RemoveHook(hook_);
    hook_ = 0;
}

void TavikSdkDispatcher::Enqueue(std::function<void()> action) { queue_->Push(std::move(action)); }

void TavikSdkDispatcher::AddTimer(int dt, int repeat, TimerCallback callback) {
    bool rearmed = false;
    for (auto& t : timers_) {
        if (t.callback == callback) {
            t.clc = 0.f;
            t.dt = dt;
            t.repeat = repeat;
            t.callback.fn = callback.fn;
            rearmed = true;
        }
    }
    if (!rearmed) timers_.push_back(TavikTimer{std::move(callback), 0.f, dt, repeat});
}

void TavikSdkDispatcher::RemoveTimer(const TimerCallback& callback) {
    for (size_t i = timers_.size(); i-- > 0;)
        if (timers_[i].callback == callback) timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TavikSdkDispatcher::Step() {
    if (!Drain()) return;  // a failed action ends the step; the rest waits for the next frame
    if (timers_.empty()) return;
    AdvanceTimers();
}

bool TavikSdkDispatcher::Drain() {
    try {
        queue_->Drain();
    } catch (...) {
        engine::Log::Error("[Tavik SDK] queued action failed: " + Describe(std::current_exception()));
        return false;
    }
    return true;
}

void TavikSdkDispatcher::AdvanceTimers() {
    const float d = engine::Time::deltaTime() * 1000.f;
    // From the last timer to the first, so a timer that removes itself leaves the rest in place; timers
    // appended by a callback wait for the next frame.
    for (size_t i = timers_.size(); i-- > 0;) {
        if (i >= timers_.size()) continue;
        auto& t = timers_[i];
        t.clc += d;
        if (t.clc >= static_cast<float>(t.dt)) {
            t.clc = 0.f;
            try {
                RunTimer(i);
            } catch (...) {
                engine::Log::Error("[Tavik SDK] timer failed: " + Describe(std::current_exception()));
                return;
            }
        }
    }
}

void TavikSdkDispatcher::RunTimer(size_t index) {
    TimerCallback callback = timers_[index].callback;
    if (timers_[index].repeat == 1) {
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (timers_[index].repeat > 1) {  // 0 or less runs for ever and keeps its count
        --timers_[index].repeat;
    }
    if (callback.fn) callback.fn();
}

}  // namespace tavik
