#include "engine/camera/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(TouchCamera, "TouchCamera")

namespace {
// Drift below this speed (world units per second) stops.
constexpr float kRestSpeed = 0.01f;
// How much of the newest frame's motion the release velocity takes, so a finger that stops before it
// lifts leaves little drift.
constexpr float kVelocityBlend = 0.5f;
}  // namespace

int TouchCamera::AddClickListener(ClickHandler fn) {
    listeners_.emplace_back(nextToken_, std::move(fn));
    return nextToken_++;
}

void TouchCamera::RemoveClickListener(int token) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == token; });
}

float TouchCamera::zoom() const {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return 0.f;
    return cam->orthographic ? cam->orthographicSize : cam->fieldOfView;
}

void TouchCamera::ResetCameraState() {
    pressed_ = false;
    clickable_ = false;
    dragging_ = false;
    pinching_ = false;
    pressStart_ = Vec2(0.f);
    pressTime_ = 0.0;
    lastPointer_ = Vec2(0.f);
    pinchStartDistance_ = 0.f;
    pinchStartZoom_ = zoom();
    velocity_ = Vec3(0.f);
    hasLastClick_ = false;
    lastClickTime_ = 0.0;
    lastClickPos_ = Vec2(0.f);
}

void TouchCamera::Update() {
    if (isPause) {
        wasPaused_ = true;
        return;
    }
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    float dt = Time::unscaledDeltaTime();

    if (wasPaused_) {
        wasPaused_ = false;
        // What the pointer did during the pause belonged to someone else (a dialog): a press that spans the
        // pause is no click, and a drag goes on from where the pointer is now.
        clickable_ = false;
        pinching_ = false;
        if (pressed_ && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
            pressed_ = false;
            dragging_ = false;
        }
        lastPointer_ = Vec2(Input::mousePosition());
    }

    std::vector<Vec2> fingers;
    for (const Touch& t : Input::touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(t.position);
    if (fingers.size() >= 2) {
        UpdatePinch(*cam, fingers[0], fingers[1]);
        return;
    }
    if (pinching_) {
        // One finger left: it drags on from where it is, without a jump.
        pinching_ = false;
        lastPointer_ = Vec2(Input::mousePosition());
    }

    UpdatePointer(*cam, dt);
    if (!gameObject() || destroyed()) return;  // a click listener may destroy the camera
    float scroll = Input::mouseScrollDelta().y;
    if (zoomEnabled && scroll != 0.f) SetZoom(*cam, zoom() - scroll * zoomPerScroll);
    if (!pressed_) Drift(*cam, dt);
}

void TouchCamera::UpdatePinch(Camera& cam, const Vec2& a, const Vec2& b) {
    float d = glm::distance(a, b);
    if (!pinching_) {
        pinching_ = true;
        dragging_ = false;
        clickable_ = false;
        velocity_ = Vec3(0.f);
        pinchStartDistance_ = 0.f;
    }
    // Two fingers on one spot give no scale to start from; wait until they part.
    if (pinchStartDistance_ < 1.f) {
        pinchStartDistance_ = d;
        pinchStartZoom_ = zoom();
        return;
    }
    // Spreading the fingers zooms in: a smaller field of view.
    if (zoomEnabled && d >= 1.f) SetZoom(cam, pinchStartZoom_ * pinchStartDistance_ / d);
}

void TouchCamera::UpdatePointer(Camera& cam, float dt) {
    Vec2 pos(Input::mousePosition());
    double now = Time::unscaledTime();
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = true;
        clickable_ = true;
        dragging_ = false;
        pressStart_ = pos;
        lastPointer_ = pos;
        pressTime_ = now;
        velocity_ = Vec3(0.f);  // a touch stops the drift
        return;
    }
    if (!pressed_) return;

    if (!dragging_ && glm::distance(pos, pressStart_) > dragThreshold) {
        dragging_ = true;
        clickable_ = false;
    }
    Vec3 delta(0.f);
    Vec3 from, to;
    if (dragging_ && dragEnabled && pos != lastPointer_ && GroundPoint(cam, lastPointer_, from) &&
        GroundPoint(cam, pos, to)) {
        delta = from - to;
        MoveBy(cam, delta);
    }
    if (dragging_ && dt > 0.f) velocity_ = glm::mix(velocity_, delta / dt, kVelocityBlend);
    lastPointer_ = pos;

    if (Input::GetMouseButton(0)) return;
    // Released.
    pressed_ = false;
    if (!dragging_ || !inertiaEnabled || !dragEnabled) velocity_ = Vec3(0.f);
    dragging_ = false;
    if (clickable_) {
        clickable_ = false;
        Click(pos, now);
    }
}

void TouchCamera::Drift(Camera& cam, float dt) {
    if (velocity_ == Vec3(0.f)) return;
    if (!inertiaEnabled || !dragEnabled) {
        velocity_ = Vec3(0.f);
        return;
    }
    MoveBy(cam, velocity_ * dt);
    velocity_ *= std::exp(-std::max(inertiaDamping, 0.f) * dt);
    if (glm::length(velocity_) < kRestSpeed) velocity_ = Vec3(0.f);
}

void TouchCamera::SetZoom(Camera& cam, float value) {
    if (!std::isfinite(value)) return;
    float v = std::clamp(value, std::min(zoomMin, zoomMax), std::max(zoomMin, zoomMax));
    if (cam.orthographic)
        cam.orthographicSize = v;
    else
        cam.fieldOfView = v;
}

void TouchCamera::MoveBy(Camera& cam, const Vec3& delta) {
    if (isAnimTime) return;
    Vec3 p = cam.transform().position() + delta;
    if (useBounds) {
        Vec3 c = p;
        c.x = std::clamp(p.x, std::min(boundsMin.x, boundsMax.x), std::max(boundsMin.x, boundsMax.x));
        c.z = std::clamp(p.z, std::min(boundsMin.y, boundsMax.y), std::max(boundsMin.y, boundsMax.y));
        // Drift stops against a bound.
        if (c.x != p.x) velocity_.x = 0.f;
        if (c.z != p.z) velocity_.z = 0.f;
        p = c;
    }
    cam.transform().setPosition(p);
}

bool TouchCamera::GroundPoint(const Camera& cam, const Vec2& screen, Vec3& out) const {
    Ray ray = cam.ScreenPointToRay(screen);
    float enter = 0.f;
    // Rays that meet the ground only near the horizon would fling the camera; they do not drag.
    if (!Plane(Vec3(0, 1, 0), Vec3(0, groundHeight, 0)).Raycast(ray, enter) || enter > cam.farClipPlane) return false;
    out = ray.GetPoint(enter);
    return true;
}

void TouchCamera::Click(const Vec2& pos, double now) {
    bool isDouble = hasLastClick_ && now - lastClickTime_ <= doubleClickTime &&
                    glm::distance(pos, lastClickPos_) <= dragThreshold * 2.f;
    bool isLong = now - pressTime_ >= longTapTime;
    // A third quick click starts a new pair.
    hasLastClick_ = !isDouble;
    lastClickTime_ = now;
    lastClickPos_ = pos;
    auto keep = shared_from_this();
    auto snapshot = listeners_;
    for (auto& [token, fn] : snapshot)
        if (fn) fn(pos, isDouble, isLong);
}

void TouchCamera::ReadFields(const FieldReader& f) {
    dragEnabled = f.Get<bool>("dragEnabled", dragEnabled);
    zoomEnabled = f.Get<bool>("zoomEnabled", zoomEnabled);
    zoomMin = f.Get<float>("zoomMin", zoomMin);
    zoomMax = f.Get<float>("zoomMax", zoomMax);
    isPause = f.Get<bool>("isPause", isPause);
    isAnimTime = f.Get<bool>("isAnimTime", isAnimTime);
    dragThreshold = f.Get<float>("dragThreshold", dragThreshold);
    groundHeight = f.Get<float>("groundHeight", groundHeight);
    zoomPerScroll = f.Get<float>("zoomPerScroll", zoomPerScroll);
    inertiaEnabled = f.Get<bool>("inertiaEnabled", inertiaEnabled);
    inertiaDamping = f.Get<float>("inertiaDamping", inertiaDamping);
    doubleClickTime = f.Get<float>("doubleClickTime", doubleClickTime);
    longTapTime = f.Get<float>("longTapTime", longTapTime);
    useBounds = f.Get<bool>("useBounds", useBounds);
    boundsMin = f.GetVec2("boundsMin", boundsMin);
    boundsMax = f.GetVec2("boundsMax", boundsMax);
}

}  // namespace engine
