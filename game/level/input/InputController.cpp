/*
 * Turns one reported tap into the start of a goose. Awake finds the camera and caches the canvases
 * active at that moment; TouchUpdate then rejects taps during a pause or over those canvases,
 * casts a ray through the pointer and passes the object hit either to the fruit-eating mode or to
 * the goose registered for it.
 */
#include "game/level/input/InputController.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/Canvas.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/eat/EatModeSeam.h"
#include "game/level/movable/MovableBase.h"
#include "game/level/services/LevelHooks.h"

namespace game {

VANDRA_REGISTER_COMPONENT(InputController, "InputController")

void InputController::ReadFields(const engine::FieldReader& f) {
    if (f.Has("clickableLayerMask"))
        clickableLayerMask = engine::LayerMask::FromJson(f.json().at("clickableLayerMask"), clickableLayerMask);
    maxRayDistance = f.Get<float>("maxRayDistance", maxRayDistance);
}

void InputController::Awake() {
    // Read once here, so a later change of mode does not reach this component.
    isChallengeSheep = GameDataMng::Ins().IsChallengeSheep();
    mainCamera = GetComponent<engine::Camera>();
    if (!mainCamera) {
        engine::Log::Error("InputController必须挂载在带有Camera组件的物体上");
        // Without a camera there is no ray to cast; TouchUpdate tests both the enabled flag and
        // the camera.
        setEnabled(false);
        return;
    }
    BuildCanvasCache();
}

void InputController::OnDestroy() { cachedCanvases_.clear(); }

void InputController::BuildCanvasCache() {
    cachedCanvases_.clear();
    for (engine::ui::Canvas* c : engine::World::Get().FindObjectsOfType<engine::ui::Canvas>())
        if (c->isActiveAndEnabled()) cachedCanvases_.emplace_back(c);
}

bool InputController::IsPointerOverUI() const {
    // With nothing cached no hit could match, so the interface raycast is skipped.
    if (cachedCanvases_.empty()) return false;
    const engine::Vec3 p = engine::Input::mousePosition();
    for (const auto& hit : engine::ui::GraphicRaycaster::RaycastAll(engine::Vec2(p.x, p.y))) {
        // Only canvases known when the input came to life count.
        for (engine::GameObject* o = hit.gameObject; o; o = o->parentObject()) {
            auto* canvas = o->GetComponent<engine::ui::Canvas>();
            // The walk goes on past an inactive or uncached canvas, so a nested canvas still
            // counts through a cached one above it.
            if (!canvas || !canvas->isActiveAndEnabled()) continue;
            for (const auto& cached : cachedCanvases_)
                if (cached.get() == canvas) return true;
        }
    }
    return false;
}

void InputController::TouchUpdate() {
    if (!enabled() || !mainCamera) return;
    GameDataMng& level = GameDataMng::Ins();
    if (level.IsPause() || IsPointerOverUI()) return;
    const engine::Vec3 p = engine::Input::mousePosition();
    const auto hit = engine::Physics::Raycast(mainCamera->ScreenPointToRay(engine::Vec2(p.x, p.y)), maxRayDistance,
                                              clickableLayerMask);
    // A tap on empty space ends here, before any event or vibration.
    if (!hit || !hit->gameObject) return;
    if (isChallengeSheep) {
        EatModeSeam::Instance().ClickHitObj(hit->gameObject);
        return;
    }
    MovableBase* goose = level.GetMovableByNode(hit->gameObject);
    if (!goose) return;
    // Sent before StartMoving, which may still refuse to run the goose, for example under a closed
    // cover. The steps after it do not depend on that outcome either.
    EventMng::dispatchEvent(EventCode::MovableTimeSwitch, true);
    goose->StartMoving();
    level.ClickMovable();
    LevelHooks::Vibrate(1);
}

}  // namespace game
