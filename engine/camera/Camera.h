#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/camera/Plane.h"
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view of the world from the object's world position and rotation (its scale is ignored). The camera
// looks along its forward (+z) with y up. Screen points are pixels of engine::Screen, origin bottom-left,
// x to the right; a screen point's z is the depth along the camera's forward.
class Camera : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view height in world units
    float depth = 0.f;             // cameras draw in rising depth
    int32_t cullingMask = LayerMask::All;
    Vec4 backgroundColor{0.f, 0.f, 0.f, 1.f};

    // The first enabled camera on an active object tagged "MainCamera", else the first such camera of any
    // tag (first = created first); nullptr when there is none.
    static Camera* main();
    // Enabled cameras on active objects, by depth, then creation.
    static std::vector<Camera*> allCameras();

    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    // For a point behind the camera z is negative and x, y come out mirrored through the centre.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // screen.z is the depth along the forward at which the world point lies.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0.f)); }

    // Camera space: x right, y up, z forward (the depth).
    Vec3 WorldToCameraPoint(const Vec3& world) const;
    Vec3 CameraToScreenPoint(const Vec3& cam) const;
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space: x, y, z in [-w, w], near at z = -w, far at z = +w, w = depth.
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // World planes with normals pointing inside: left, right, bottom, top, near, far.
    std::array<Plane, 6> CalculateFrustumPlanes() const;

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;
    ~Camera() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float SafeTanHalfFov() const;
    float SafeOrthoSize() const;
    float SafeNear() const;
    float SafeFar() const;
    // Screen point to normalised device x, y in [-1, 1].
    Vec2 ToNdc(const Vec3& screen) const;
};

}  // namespace engine
