#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Counts online time: every _updateInterval seconds of game time it adds exactly that much to the player
// record. Lives on its own object, kept across scene loads, from start-up to the end of the run.
class OnlineTimeManager : public engine::Component {
public:
    // The counter: the known one, else one found in the open scenes, else a new object
    // "OnlineTimeManager" kept across scene loads.
    static OnlineTimeManager& Ins();
    void init() {}

    float updateInterval() const { return _updateInterval; }
    float lastUpdateTime() const { return _lastUpdateTime; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<OnlineTimeManager> _instance;
    float _updateInterval = 60.f;
    float _lastUpdateTime = 0.f;
};

}  // namespace game
