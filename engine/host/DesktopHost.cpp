/*
 * Stands in for the Java side on a desktop: bridge calls become logged actions or answers sent
 * through HostMessages. A video request is stored with a due time, and an input-phase hook sends
 * it once engine time reaches that point. The registered callbacks share State through weak
 * pointers, so one that outlives the host does nothing. State's mutex guards both the settings and
 * the waiting answers.
 */
#include "engine/host/DesktopHost.h"

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/HostMessages.h"
#include "engine/host/JavaBridge.h"

namespace engine {

// Held apart from the host so that callbacks can lock it for the length of a call, even while the
// host is being destroyed.
struct DesktopHost::State {
    struct Pending {
        double due;
        std::string object;
        std::string method;
        std::string arg;
    };
    mutable std::mutex mutex;
    DesktopHostSettings settings;
    std::vector<Pending> pending;  // in request order

    void RequestVideo(const std::string& which) {
        VideoAnswer answer;
        {
            std::lock_guard lock(mutex);
            answer = settings.video;
            // Delay and target object are fixed at request time: asked at 10.0 with a delay of
            // 0.5, the answer is due at 10.5 even if the settings change in between.
            Pending p{Time::unscaledTime() + settings.videoDelaySeconds, settings.bridgeObject, "", ""};
            switch (answer) {
                case VideoAnswer::Success:
                    p.method = "OnVideoSuccess";
                    break;
                case VideoAnswer::Fail:
                    p.method = "OnVideoFail";
                    break;
                case VideoAnswer::Close:
                    p.method = "OnVideoClose";
                    p.arg = "false";
                    break;
            }
            pending.push_back(std::move(p));
        }
        Log::Info("desktop host: " + which + " answers " + ToString(answer));
    }

    std::string bridgeObject() const {
        std::lock_guard lock(mutex);
        return settings.bridgeObject;
    }

    // Sends the answers that are due, oldest first.
    void SendDue() {
        std::vector<Pending> due;
        {
            std::lock_guard lock(mutex);
            // The margin lets a clock at 10.499995 release an answer due at 10.5 rather than hold
            // it for another frame.
            const double now = Time::unscaledTime() + 1e-5;  // frame times are floats summed into doubles
            std::vector<Pending> keep;
            // Both halves keep request order, so answers due in the same frame go out as they were
            // asked for, not sorted by due time.
            for (auto& p : pending) (p.due <= now ? due : keep).push_back(std::move(p));
            pending = std::move(keep);
        }
        // Sent after the lock is released, so code reached from here can take the mutex, which is
        // not recursive.
        for (const auto& p : due) HostMessages::Send(p.object, p.method, p.arg);
    }
};

DesktopHost::DesktopHost(DesktopHostSettings settings) : state_(std::make_shared<State>()) {
    // A negative delay counts as none, as in setVideoDelay.
    if (settings.videoDelaySeconds < 0) settings.videoDelaySeconds = 0;
    state_->settings = std::move(settings);
    HostMessages::Install();
    std::weak_ptr<State> weak = state_;
    auto on = [&](const char* method, JavaBridge::Handler h) {
        handlers_.push_back(JavaBridge::Register(kBridgeClass, method, std::move(h)));
    };
    on("PlayVideo", [weak](const JavaCall&) {
        if (auto s = weak.lock()) s->RequestVideo("PlayVideo");
    });
    on("PlayFullVideo", [weak](const JavaCall&) {
        if (auto s = weak.lock()) s->RequestVideo("PlayFullVideo");
    });
    on("shortVibrator", [](const JavaCall&) { Log::Info("vibrate short"); });
    on("longVibrator", [](const JavaCall&) { Log::Info("vibrate long"); });
    on("shareGame", [weak](const JavaCall&) {
        // Answered within the call itself, without the video delay.
        if (auto s = weak.lock()) HostMessages::Send(s->bridgeObject(), "OnShareClose", "true");
    });
    on("updateGame", [](const JavaCall&) { Log::Info("update game"); });
    hook_ = Engine::AddHook(
        FramePhase::Input,
        [weak] {
            if (auto s = weak.lock()) s->SendDue();
        },
        kHookPriority);
    // No token is kept for this handler, so the destructor does not remove it; the expired weak
    // pointer makes it harmless afterwards.
    Engine::AddResetHandler([weak] {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            s->pending.clear();
        }
    });
}

DesktopHost::~DesktopHost() {
    for (int token : handlers_) JavaBridge::Unregister(token);
    Engine::RemoveHook(hook_);
}

void DesktopHost::setVideoAnswer(VideoAnswer answer) {
    std::lock_guard lock(state_->mutex);
    state_->settings.video = answer;
}

void DesktopHost::setVideoDelay(double seconds) {
    std::lock_guard lock(state_->mutex);
    state_->settings.videoDelaySeconds = seconds < 0 ? 0 : seconds;
}

void DesktopHost::setBridgeObject(const std::string& name) {
    std::lock_guard lock(state_->mutex);
    state_->settings.bridgeObject = name;
}

DesktopHostSettings DesktopHost::settings() const {
    std::lock_guard lock(state_->mutex);
    // Returns a copy made under the lock; changing it does not affect the host.
    return state_->settings;
}

size_t DesktopHost::pendingVideos() const {
    std::lock_guard lock(state_->mutex);
    // Counts answers not yet handed to HostMessages, including those already due but waiting for
    // the next input phase.
    return state_->pending.size();
}

}  // namespace engine
