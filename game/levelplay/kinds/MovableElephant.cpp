/*
 * Polls the mouse and sorts each press on the elephant into a slide, which may turn it, or a tap,
 * which sends it off or passes it to the selected prop. The ordinary hooks for tap, strike and
 * collision are empty, so UpdateSpecialBehavior is what drives it. The press lives in three flags
 * that ClearPress resets together. The same camera serves the pick ray and the projection of the
 * slide onto the ground.
 */
#include "game/levelplay/kinds/MovableElephant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/level/data/GameDataMng.h"
#include "game/level/services/LevelHooks.h"
#include "game/levelplay/camera/CameraController.h"

namespace game {

VANDRA_REGISTER_COMPONENT(MovableElephant, "MovableElephant")

void MovableElephant::ReadFields(const engine::FieldReader& f) {
    MovableBase::ReadFields(f);
    // The current value is passed as the default, so a template without the field keeps it.
    slideThreshold = f.Get<float>("slideThreshold", slideThreshold);
    directionThreshold = f.Get<float>("directionThreshold", directionThreshold);
}

engine::Camera* MovableElephant::Cam() const {
    if (engine::Camera* c = mainCamera.get()) return c;
    return nullptr;
}

void MovableElephant::InitializeSpecialProperties(const ConfigMechanism::Row& /*mechanism*/) {
    mainCamera = CameraController::MainCamera() ? CameraController::MainCamera() : engine::Camera::main();
    ClearPress();
    // Comparisons use the square, which is computed only here: a later change of slideThreshold
    // has no effect until this runs again.
    slideThresholdSqr = slideThreshold * slideThreshold;
}

void MovableElephant::SetPaths(const std::vector<glm::vec3>& /*paths*/) {}
void MovableElephant::HandleSpecialCollision() {}
// Empty so that a tap from outside does nothing; the prop branch below calls the base version by
// name.
void MovableElephant::StartMoving() {}
void MovableElephant::BeHit(MovableBase* /*movable*/) {}

void MovableElephant::ClearPress() {
    isDragging = false;
    hasInitialPosition = false;
    isSlideDetected = false;
}

// The steps depend on their order: the press is recorded, then the slide is tested, then the
// release, and last the press is dropped if the pointer is off the elephant. A slide or release in
// the very update where the pointer leaves is therefore still handled.
void MovableElephant::UpdateSpecialBehavior() {
    // Presses during the entry flight belong to no goose: covers are not there yet.
    if (CameraController* cc = CameraController::Ins(); cc && cc->TapsHeld()) {
        ClearPress();
        return;
    }
    // The camera is looked up again when the reference is empty, for instance if none existed at
    // initialization.
    if (!mainCamera)
        mainCamera = CameraController::MainCamera() ? CameraController::MainCamera() : engine::Camera::main();
    const engine::Vec3 pointer = engine::Input::mousePosition();
    // The pick ray is cast only while a press is under way: a board of elephants costs nothing at rest.
    const bool pressing = engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0) ||
                          engine::Input::GetMouseButtonUp(0);
    const bool over = pressing && IsPointerOver();
    if (engine::Input::GetMouseButtonDown(0) && over) {
        LevelHooks::PlaySfx("daxiang", 1.f);
        lastMousePosition = pointer;
        isDragging = true;
        hasInitialPosition = true;
        isSlideDetected = false;
    }
    // Measured from where the press began, since lastMousePosition is set only on button down.
    // With the default threshold of 15, a move of 12 pixels gives 144, below 225, and stays a tap;
    // 16 pixels give 256 and make a slide.
    const engine::Vec3 delta = pointer - lastMousePosition;
    const float distSqr = glm::dot(delta, delta);
    if (isDragging && hasInitialPosition && distSqr > slideThresholdSqr) {
        slideDirection = GetSlideDirection(lastMousePosition, pointer);
        if (IsDirectionConsistent(slideDirection)) {
            isSlideDetected = true;
            TurnAround();
        }
        // The press ends even when the direction did not fit, so one press is judged as a slide
        // once and its release cannot count as a tap.
        ClearPress();
    }
    if (engine::Input::GetMouseButtonUp(0) && isDragging && hasInitialPosition) {
        // Both comparisons with the threshold are strict, so a release at exactly that distance
        // does nothing. An elephant already moving ignores the tap.
        if (distSqr < slideThresholdSqr && !isSlideDetected && !isMoving) {
            if (GameDataMng::Ins().CurPropType() != PropType::None) {
                // A selected prop takes the pressed goose, as it takes any tapped one.
                MovableBase::StartMoving();
            } else {
                isMoving = true;
                RemoveOpsTip();
            }
        }
        ClearPress();
    }
    // With no button in use over is false as well, so no press state survives between presses.
    if (!over) ClearPress();
}

bool MovableElephant::IsPointerOver() const {
    engine::Camera* cam = Cam();
    if (!cam) return false;
    const engine::Vec3 p = engine::Input::mousePosition();
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vec2(p.x, p.y)),
                                        std::numeric_limits<float>::infinity(), engine::LayerMask::All);
    if (!hit || !hit->gameObject) return false;
    return hit->gameObject == gameObject() || hit->gameObject->transform().IsChildOf(&transform());
}

// Both screen points are projected onto a horizontal plane at the elephant's height, so the
// direction is a ground direction whatever the camera's tilt. A finger moving from ground x 0 to x
// 3 gives (-1, 0, 0). Without a camera, or with almost no ground movement, the result is zero,
// which IsDirectionConsistent rejects.
engine::Vec3 MovableElephant::GetSlideDirection(const engine::Vec3& a, const engine::Vec3& b) const {
    engine::Camera* cam = Cam();
    if (!cam) return engine::Vec3(0.f);
    const engine::Plane ground(engine::Vec3(0.f, 1.f, 0.f), transform().position());
    auto onGround = [&](const engine::Vec3& screen) {
        const engine::Ray ray = cam->ScreenPointToRay(engine::Vec2(screen.x, screen.y));
        float enter = 0.f;
        if (ground.Raycast(ray, enter)) return ray.GetPoint(enter);
        // A ray that misses the plane has no ground point, so its origin stands in.
        return ray.origin;
    };
    const engine::Vec3 d = onGround(a) - onGround(b);
    const float len = glm::length(d);
    return len < 0.00001f ? engine::Vec3(0.f) : d / len;
}

// Turns the direction into the elephant's own space and measures its angle to local +Z. At the
// default of 30 degrees, an angle of 20 passes and one of 45 does not.
bool MovableElephant::IsDirectionConsistent(const engine::Vec3& direction) const {
    if (glm::dot(direction, direction) < 1e-10f) return false;
    const engine::Vec3 local = glm::normalize(glm::inverse(transform().rotation()) * direction);
    // Rounding can push the dot product slightly past 1, where acos would give NaN.
    const float dot = std::clamp(glm::dot(local, engine::Vec3(0.f, 0.f, 1.f)), -1.f, 1.f);
    return std::acos(dot) * 57.29578f <= directionThreshold;
}

// The step comes before the rotation because forward reverses with it. At the origin facing +Z
// with a board scale of 1, it ends at z 5 facing -Z.
void MovableElephant::TurnAround() {
    transform().setPosition(transform().position() +
                            transform().forward() * (TURN_OFFSET_DISTANCE * BoardScale()));
    transform().setRotation(glm::angleAxis(glm::radians(TURN_ROTATION_ANGLE), engine::Vec3(0.f, 1.f, 0.f)) *
                            transform().rotation());
    SetAnimation("Turn", false);
}

}  // namespace game
