#pragma once
#include <cstdint>
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Measures the frame rate in windows of real time while a level with real-time shadows is shown. After
// stutterDuration seconds below stutterThreshold it turns the automatic shadow setting off for the rest of
// the run, switches itself off and sends "ShadowStutterEvt". One per run, kept across scene loads.
class FPSMonitor : public engine::Component {
public:
    float updateInterval = 0.25f;
    int32_t smoothFrames = 30;
    float stutterThreshold = 30.f;
    float stutterDuration = 1.f;
    bool enableMonitor = false;

    // The monitor of the loaded scenes, or a new kept object "FPSMonitor" carrying one.
    static FPSMonitor* Ins();
    // The threshold from ConfigPublic.shadowCheck when above 0, else 30.
    void Init();
    void SetEnableMonitor(bool enable);
    void ResetStatistics();
    void SetStutterThreshold(float threshold) { stutterThreshold = threshold; }

    float CurrentFPS() const { return currentFPS; }
    float AverageFPS() const { return averageFPS; }
    float MinFPS() const { return minFPS; }
    float MaxFPS() const { return maxFPS; }
    bool IsStuttering() const { return isStuttering; }
    float TotalStutterTime() const { return totalStutterTime; }
    const std::deque<float>& history() const { return fpsHistory; }

    // Lets the player record start the monitor at the end of its start-up.
    static void InstallPlayerHook();

    void DumpFields(engine::Json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    static float Now();
    void CloseWindow(float now);
    void CheckStutter(float now);

    float currentFPS = 60.f;
    float averageFPS = 60.f;
    float minFPS = 60.f;
    float maxFPS = 60.f;
    std::deque<float> fpsHistory;
    float stutterStartTime = 0.f;
    bool isStuttering = false;
    float totalStutterTime = 0.f;
    float lastUpdateTime = 0.f;
    int32_t frameCount = 0;
    float deltaTimeSum = 0.f;

    static inline engine::Ref<FPSMonitor> _instance;
};

}  // namespace game
