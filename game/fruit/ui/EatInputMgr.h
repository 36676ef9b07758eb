#pragma once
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

// The fruit mode's own tap input, on the scene camera. The fruit scene ships it with its polling off:
// taps reach the rule engine through level play's pause-aware tap input instead, so each tap arrives once
// and none arrives while a dialog pauses the level. It keeps the camera's field-of-view control.
// Template fields: "clickableLayerMask", "maxRayDistance", "pollTaps" (false in the scene).
class EatInputMgr : public engine::Component {
  public:
    int32_t clickableLayerMask = LevelLayers::TapMask;
    float maxRayDistance = 1000.f;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<engine::ui::Canvas>> cachedCanvases;
    float maxFeildView = 45.f;
    float minFeildView = 15.f;
    float lastTouchDistance = 0.f;
    bool isPinching = false;
    float pinchSensitivity = 0.5f;
    bool pollTaps = false;

    void HandleMouseInput();
    bool IsPointerOverUI() const;
    void InitCanvasCache();
    void HandleTouchInput();
    void SetProgressFieldView(float progress);

    void ReadFields(const engine::FieldReader& f) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
