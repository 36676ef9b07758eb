#pragma once
#include "engine/core/Component.h"

namespace game {

// Places the level scene's light by play mode when it comes to life.
class LevelLightMng : public engine::Component {
public:
    static constexpr engine::Vec3 Position{40.8f, 7.595f, -0.45f};
    static constexpr engine::Vec3 NormalEuler{72.65f, -145.f, 20.f};
    static constexpr engine::Vec3 ChallengeEuler{116.6f, -150.f, 20.f};

protected:
    void Awake() override;
};

}  // namespace game
