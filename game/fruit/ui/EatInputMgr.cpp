/*
 * Turns a press on the scene into a ray from the camera and passes the object it hits to
 * EatGamepLogic, unless the pointer is over a known canvas. It also sets the camera's field of
 * view, from a progress value or from a two-finger pinch, within minFeildView and maxFeildView.
 * Start must find the camera on the same object before any of this has an effect.
 */
#include "game/fruit/ui/EatInputMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/Canvas.h"
#include "game/fruit/logic/EatGamepLogic.h"

namespace game {

VANDRA_REGISTER_COMPONENT(EatInputMgr, "EatInputMgr")

void EatInputMgr::ReadFields(const engine::FieldReader& f) {
    if (f.Has("clickableLayerMask"))
        clickableLayerMask =
            engine::LayerMask::FromJson(f.json().at("clickableLayerMask"), clickableLayerMask);
    maxRayDistance = f.Get<float>("maxRayDistance", maxRayDistance);
    pollTaps = f.Get<bool>("pollTaps", pollTaps);
}

void EatInputMgr::Awake() { EatGamepLogic::Instance().input = this; }

void EatInputMgr::Start() {
    mainCamera = GetComponent<engine::Camera>();
    if (!mainCamera) {
        engine::Log::Error("InputController必须挂载在带有Camera组件的物体上");
        // Without a camera the component switches itself off, so Update stops running, and the
        // canvas list stays empty.
        setEnabled(false);
        return;
    }
    InitCanvasCache();
}

void EatInputMgr::OnDestroy() { cachedCanvases.clear(); }

// Records only the canvases enabled at this moment. One that appears later does not block taps
// until this is called again.
void EatInputMgr::InitCanvasCache() {
    cachedCanvases.clear();
    for (engine::ui::Canvas* c : engine::World::Get().FindObjectsOfType<engine::ui::Canvas>())
        if (c->isActiveAndEnabled()) cachedCanvases.emplace_back(c);
}

bool EatInputMgr::IsPointerOverUI() const {
    const engine::Vec3 p = engine::Input::mousePosition();
    // Being hit is not enough: from each UI hit the walk goes up through the parents, looking for
    // an enabled canvas that is in the cached list. A nested canvas missing from the list can
    // still count through a cached one above it.
    for (const auto& hit : engine::ui::GraphicRaycaster::RaycastAll(engine::Vec2(p.x, p.y)))
        for (engine::GameObject* o = hit.gameObject; o; o = o->parentObject())
            if (auto* canvas = o->GetComponent<engine::ui::Canvas>(); canvas && canvas->isActiveAndEnabled())
                for (const auto& cached : cachedCanvases)
                    if (cached.get() == canvas) return true;
    return false;
}

void EatInputMgr::Update() {
    if (pollTaps) HandleMouseInput();
}

void EatInputMgr::HandleMouseInput() {
    if (!mainCamera || !engine::Input::GetMouseButtonDown(0) || IsPointerOverUI()) return;
    const engine::Vec3 p = engine::Input::mousePosition();
    const auto hit = engine::Physics::Raycast(mainCamera->ScreenPointToRay(engine::Vec2(p.x, p.y)),
                                              maxRayDistance, clickableLayerMask);
    if (hit && hit->gameObject) EatGamepLogic::Instance().ClickHitObj(hit->gameObject);
}

// Progress narrows the view: with the default limits 0 gives 45, 0.5 gives 30 and 1 gives 15.
// Values outside 0 to 1 are held at the ends.
void EatInputMgr::SetProgressFieldView(float progress) {
    if (engine::Camera* cam = mainCamera.get())
        cam->fieldOfView =
            minFeildView + std::clamp(1.f - progress, 0.f, 1.f) * (maxFeildView - minFeildView);
}

void EatInputMgr::HandleTouchInput() {
    engine::Camera* cam = mainCamera.get();
    if (engine::Input::touchCount() != 2 || !cam) {
        // Any finger count other than two ends the pinch, so the next one does not start from an
        // old distance.
        isPinching = false;
        lastTouchDistance = 0.f;
        return;
    }
    const engine::Vec2 a = engine::Input::GetTouch(0).position;
    const engine::Vec2 b = engine::Input::GetTouch(1).position;
    const float d = glm::length(a - b);
    // The first frame of a pinch only records the distance, as there is nothing yet to compare it
    // with.
    if (!isPinching) {
        lastTouchDistance = d;
        isPinching = true;
        return;
    }
    const float diagonal = std::sqrt(static_cast<float>(engine::Screen::width() * engine::Screen::width() +
                                                        engine::Screen::height() * engine::Screen::height()));
    // Dividing by the screen diagonal makes the zoom independent of resolution. On a 600 by 800
    // screen the diagonal is 1000, so spreading the fingers by 200 takes 0.5 * 0.2 * 30 = 3 off
    // the field of view with the default settings.
    if (diagonal > 0.f)
        cam->fieldOfView =
            std::clamp(cam->fieldOfView - pinchSensitivity * ((d - lastTouchDistance) / diagonal) *
                                              (maxFeildView - minFeildView),
                       minFeildView, maxFeildView);
    lastTouchDistance = d;
}

}  // namespace game
