#pragma once
#include <array>

#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Two seconds (unscaled) after it is enabled, shows each child whose shape lies in the camera's view and
// hides the others, once per enabling. A child without a shape keeps its state.
class CullingComponent : public engine::Component {
public:
    // Empty means the main camera.
    engine::Ref<engine::Camera> targetCamera;
    std::array<engine::Plane, 6> cameraFrustum{};

    static constexpr float kDelaySeconds = 2.f;

    void CheckCulling();

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace game
