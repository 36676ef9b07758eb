#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/foundation/common/event/EventStruct.h"
#include "game/foundation/effect/BombType.h"
#include "game/level/movable/MovableBase.h"

namespace engine {
class TextMesh;
}

namespace game {

// The countdown goose: counts its seconds down from the first tap of the level ("MovableTimeSwitch" true)
// while the level runs; with 50 or fewer left the label pulses, at 0 it blows up, stops every countdown and
// fails the level a second later. A countdown goose that has left the board (on the race track, or out)
// stops counting and can no longer fail the level.
// Template fields: "txtTime" (label of the seconds), "effectParent" (holder of the stage effect).
class MovableTime : public MovableBase {
public:
    static constexpr int32_t SmokeAt = 50;
    static constexpr float PulseScale = 1.2f;
    static constexpr float HideDelay = 0.5f;
    static constexpr float FailDelay = 0.5f;

    engine::Ref<engine::TextMesh> txtTime;
    engine::Ref<engine::GameObject> effectParent;
    int32_t lifeTime = 0;
    float time = 0.f;
    bool isStart = false;
    bool isTimeScale = true;
    bool isFirst = true;

    void InitializeSpecialProperties(const ConfigMechanism::Row& mechanism) override;
    void SetPaths(const std::vector<glm::vec3>& paths) override;
    void UpdateSpecialBehavior() override;
    void HandleSpecialCollision() override;

    void OnTimeSwitch(const EventStruct& e);
    void ShowBombEff(BombType bombType);

    void ReadFields(const engine::FieldReader& f) override;
    void DumpFields(engine::Json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTime();
    bool listening_ = false;
};

}  // namespace game
