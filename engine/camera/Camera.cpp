/*
 * Converts between world, camera and screen space, and picks which cameras are in use from the
 * shared CameraList. The point conversions, matrices and frustum planes draw on the same Safe
 * helpers and aspect, so they agree with each other even when the public fields hold unusable
 * values. Nothing is cached: each result follows the current transform, fields and screen size.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraList.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Screen.h"

namespace engine {

VANDRA_REGISTER_COMPONENT(Camera, "Camera")

namespace {
// Depth used for points in the camera's own plane, so projection never divides by zero.
constexpr float kMinDepth = 1e-6f;
}  // namespace

// Also covers a camera deleted without OnDestroy, so the list keeps no dangling pointer; removing
// one that is already gone does nothing.
Camera::~Camera() { CameraList::Remove(this); }
void Camera::Awake() { CameraList::Add(this); }
void Camera::OnDestroy() { CameraList::Remove(this); }

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : CameraList::all()) {
        if (!c->isActiveAndEnabled()) continue;
        // One pass tracks the lowest order() twice, among tagged cameras and among all enabled
        // ones, so the result does not depend on list order.
        if (c->gameObject()->CompareTag("MainCamera") && (!tagged || c->order() < tagged->order())) tagged = c;
        if (!first || c->order() < first->order()) first = c;
    }
    return tagged ? tagged : first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : CameraList::all())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->order() < b->order();
    });
    return out;
}

// At least one pixel, so aspect and the divisions by width and height stay finite with no window
// size.
float Camera::pixelWidth() const { return static_cast<float>(std::max(Screen::width(), 1)); }
float Camera::pixelHeight() const { return static_cast<float>(std::max(Screen::height(), 1)); }
float Camera::aspect() const { return pixelWidth() / pixelHeight(); }

float Camera::SafeTanHalfFov() const {
    // Stays below 180 degrees, where the half angle reaches 90 and its tangent has no bound. NaN
    // and infinity fall back to 60.
    float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1e-3f, 179.9f) : 60.f;
    return std::tan(glm::radians(fov) * 0.5f);
}

float Camera::SafeOrthoSize() const {
    // A negative size counts as its magnitude, so the view does not flip; zero becomes a tiny size
    // that can still be divided by.
    float s = std::abs(orthographicSize);
    return std::isfinite(s) && s > 1e-6f ? s : 1e-6f;
}

float Camera::SafeNear() const { return std::isfinite(nearClipPlane) ? std::max(nearClipPlane, 1e-4f) : 0.3f; }

float Camera::SafeFar() const {
    float n = SafeNear();
    // Far is held beyond the near distance actually used, because equal values would make the
    // projection divide by zero.
    return std::isfinite(farClipPlane) ? std::max(farClipPlane, n + 1e-3f) : 1000.f;
}

Vec2 Camera::ToNdc(const Vec3& screen) const {
    // On an 800 pixel wide screen, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    return {screen.x / pixelWidth() * 2.f - 1.f, screen.y / pixelHeight() * 2.f - 1.f};
}

Vec3 Camera::WorldToCameraPoint(const Vec3& world) const {
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

Vec3 Camera::CameraToScreenPoint(const Vec3& cam) const {
    float halfH, halfW;
    if (orthographic) {
        halfH = SafeOrthoSize();
    } else {
        // Only the divisor is replaced; the returned z remains the true depth.
        float z = std::abs(cam.z) < kMinDepth ? kMinDepth : cam.z;
        // Behind the camera this is negative, which is what mirrors x and y.
        halfH = SafeTanHalfFov() * z;
    }
    halfW = halfH * aspect();
    return {(cam.x / halfW + 1.f) * 0.5f * pixelWidth(), (cam.y / halfH + 1.f) * 0.5f * pixelHeight(), cam.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return CameraToScreenPoint(WorldToCameraPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Vec2 ndc = ToNdc(screen);
    // Undoes CameraToScreenPoint for the same depth. In perspective the view has no extent at
    // depth 0, so every pixel there maps to the camera's position.
    float halfH = orthographic ? SafeOrthoSize() : SafeTanHalfFov() * screen.z;
    Vec3 cam(ndc.x * halfH * aspect(), ndc.y * halfH, screen.z);
    return transform().position() + transform().rotation() * cam;
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    Vec3 origin = ScreenToWorldPoint(Vec3(screen.x, screen.y, SafeNear()));
    // Orthographic rays are parallel: the pixel moves the origin, not the direction.
    if (orthographic) return Ray(origin, transform().forward());
    Vec2 ndc = ToNdc(screen);
    float t = SafeTanHalfFov();
    // The view point at depth 1, taken as a direction. It lies on the line from the camera's
    // position through the origin above.
    return Ray(origin, transform().rotation() * Vec3(ndc.x * t * aspect(), ndc.y * t, 1.f));
}

Mat4 Camera::worldToCameraMatrix() const {
    Mat4 cameraToWorld = glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = SafeOrthoSize(), w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, SafeNear(), SafeFar());
    }
    // Taking the angle back from the tangent gives the matrix the same limited field of view as
    // the point conversions.
    return glm::perspectiveLH_NO(2.f * std::atan(SafeTanHalfFov()), aspect(), SafeNear(), SafeFar());
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
    const Quat rot = transform().rotation();
    const Vec3 pos = transform().position();
    const Vec3 fwd = rot * Vec3(0, 0, 1);
    std::array<Plane, 6> planes;
    if (orthographic) {
        float h = SafeOrthoSize(), w = h * aspect();
        Vec3 right = rot * Vec3(1, 0, 0), up = rot * Vec3(0, 1, 0);
        planes[0] = Plane(right, pos - right * w);
        planes[1] = Plane(-right, pos + right * w);
        planes[2] = Plane(up, pos - up * h);
        planes[3] = Plane(-up, pos + up * h);
    } else {
        float th = SafeTanHalfFov(), tw = th * aspect();
        // In camera space the left edge is x = -tw * z, where this normal gives -tw * z + tw * z =
        // 0; points further right come out positive. The side planes all pass through the camera's
        // position.
        planes[0] = Plane(rot * Vec3(1, 0, tw), pos);
        planes[1] = Plane(rot * Vec3(-1, 0, tw), pos);
        planes[2] = Plane(rot * Vec3(0, 1, th), pos);
        planes[3] = Plane(rot * Vec3(0, -1, th), pos);
    }
    // Near and far face each other, so a point between them is on the positive side of both.
    planes[4] = Plane(fwd, pos + fwd * SafeNear());
    planes[5] = Plane(-fwd, pos + fwd * SafeFar());
    return planes;
}

void Camera::ReadFields(const FieldReader& f) {
    fieldOfView = f.Get<float>("fieldOfView", fieldOfView);
    nearClipPlane = f.Get<float>("nearClipPlane", nearClipPlane);
    farClipPlane = f.Get<float>("farClipPlane", farClipPlane);
    orthographic = f.Get<bool>("orthographic", orthographic);
    orthographicSize = f.Get<float>("orthographicSize", orthographicSize);
    depth = f.Get<float>("depth", depth);
    // The current mask is passed along as the fallback, like the defaults of the other fields.
    if (f.Has("cullingMask")) cullingMask = LayerMask::FromJson(f.json().at("cullingMask"), cullingMask);
    backgroundColor = f.GetColor("backgroundColor", backgroundColor);
}

void Camera::DumpFields(Json& out) const {
    out["fieldOfView"] = fieldOfView;
    out["orthographic"] = orthographic;
    // Left out in perspective, where the size has no effect on the view.
    if (orthographic) out["orthographicSize"] = orthographicSize;
}

}  // namespace engine
