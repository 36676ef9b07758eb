#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/LevelLayers.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace game {

// The tap input of a level scene, on the camera object: a tap that is not over the interface and comes
// while the level runs casts a ray from the pointer and starts the listed goose hit. It does not poll:
// the camera behaviour calls TouchUpdate for every tap the touch camera reports.
// Template fields: "clickableLayerMask", "maxRayDistance".
class InputController : public engine::Component {
public:
    int32_t clickableLayerMask = LevelLayers::TapMask;
    float maxRayDistance = 1000.f;
    engine::Ref<engine::Camera> mainCamera;
    bool isChallengeSheep = false;

    // Handles one tap at the current pointer position.
    void TouchUpdate();
    // The same tap handling, by the name the fruit-eating mode uses.
    void HandleMouseInput() { TouchUpdate(); }
    // Whether the pointer is over a cached interface canvas now.
    bool IsPointerOverUI() const;

    const std::vector<engine::Ref<engine::ui::Canvas>>& cachedCanvases() const { return cachedCanvases_; }

    void ReadFields(const engine::FieldReader& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildCanvasCache();

    std::vector<engine::Ref<engine::ui::Canvas>> cachedCanvases_;
};

}  // namespace game
