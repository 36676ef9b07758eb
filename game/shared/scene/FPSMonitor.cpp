/*
 * Each frame adds to a window of frame count and unscaled time; a full window becomes one rate in
 * a short history, and the latest rate feeds the stutter check. A rate that stays low long enough
 * switches the shadow setting and the monitor off and sends an event. Times come from the
 * real-time clock, so game time scale does not distort them.
 */
#include "game/shared/scene/FPSMonitor.h"

#include <algorithm>
#include <numeric>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/hooks/PlayerHooks.h"
#include "game/player/model/UserModel.h"

namespace game {

FPSMonitor* FPSMonitor::Ins() {
    if (auto* m = _instance.get()) return m;
    if (auto* found = engine::World::Get().FindObjectOfType<FPSMonitor>()) {
        _instance = found;
        return found;
    }
    auto* obj = engine::GameObject::Create("FPSMonitor");
    auto* made = obj->AddComponent<FPSMonitor>();
    engine::DontDestroyOnLoad(obj);
    _instance = made;
    return made;
}

void FPSMonitor::InstallPlayerHook() {
    // Ins() runs when the hook is called, not when it is installed, so installing creates no
    // object.
    PlayerHooks::fpsMonitorInit = [] { FPSMonitor::Ins()->Init(); };
}

void FPSMonitor::Awake() {
    // Lets a monitor placed in a scene register itself; the first one known stays.
    if (!_instance) _instance = this;
}

float FPSMonitor::Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void FPSMonitor::Init() {
    auto config = ConfigManager::Ins().publicData();
    stutterThreshold = config && config->shadowCheck > 0 ? static_cast<float>(config->shadowCheck) : 30.f;
}

void FPSMonitor::SetEnableMonitor(bool enable) {
    enableMonitor = enable;
    lastUpdateTime = Now();
    // Frames counted before the monitor went off belong to no window of the new run.
    frameCount = 0;
    deltaTimeSum = 0.f;
    ResetStatistics();
}

void FPSMonitor::ResetStatistics() {
    fpsHistory.clear();
    totalStutterTime = 0.f;
    // With a threshold of 30, the placeholder 60 keeps a stutter from starting before the first
    // window has been measured.
    currentFPS = averageFPS = minFPS = maxFPS = 60.f;
    isStuttering = false;
}

void FPSMonitor::Update() {
    if (!enableMonitor) return;
    const float now = Now();
    ++frameCount;
    deltaTimeSum += engine::Time::unscaledDeltaTime();
    if (now - lastUpdateTime >= updateInterval) CloseWindow(now);
    CheckStutter(now);
}

void FPSMonitor::CloseWindow(float now) {
    // A window of zero length (frames stepped with no time) has no rate; keep the last one.
    if (deltaTimeSum > 0.f) {
        // Five frames that took 0.25 s together give 20. The history holds one entry per window,
        // so smoothFrames limits windows, not frames: 30 of them span about 7.5 s at the default
        // interval.
        currentFPS = static_cast<float>(frameCount) / deltaTimeSum;
        fpsHistory.push_back(currentFPS);
        while (static_cast<int32_t>(fpsHistory.size()) > std::max(smoothFrames, 1)) fpsHistory.pop_front();
        auto [lo, hi] = std::minmax_element(fpsHistory.begin(), fpsHistory.end());
        minFPS = *lo;
        maxFPS = *hi;
        averageFPS = std::accumulate(fpsHistory.begin(), fpsHistory.end(), 0.f) / static_cast<float>(fpsHistory.size());
    }
    frameCount = 0;
    deltaTimeSum = 0.f;
    lastUpdateTime = now;
}

void FPSMonitor::CheckStutter(float now) {
    if (currentFPS >= stutterThreshold) {
        isStuttering = false;
        return;
    }
    if (!isStuttering) {
        isStuttering = true;
        // Only starts the clock. One window back at the threshold clears isStuttering, so low
        // spells do not add up: with a start at 10.0 and a duration of 1, the rate must stay low
        // until 11.0.
        stutterStartTime = now;
        return;
    }
    if (now - stutterStartTime < stutterDuration) return;
    UserModel::Ins().setSysShadow(0);
    // Switched off before the event goes out, so a listener that enables the monitor again is not
    // overruled afterwards.
    enableMonitor = false;
    lastUpdateTime = now;
    ResetStatistics();
    EventMng::dispatchEvent(EventCode::ShadowStutterEvt);
}

void FPSMonitor::DumpFields(engine::Json& out) const {
    out["enableMonitor"] = enableMonitor;
    out["currentFPS"] = currentFPS;
    out["stutterThreshold"] = stutterThreshold;
}

namespace {
// Initialising this constant installs the hook, so no start-up code has to call InstallPlayerHook.
const bool hookInstalled = [] {
    FPSMonitor::InstallPlayerHook();
    return true;
}();
}  // namespace

}  // namespace game

using game::FPSMonitor;
VANDRA_REGISTER_COMPONENT(FPSMonitor, "FPSMonitor")
