#pragma once
#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

// What drawing needs of a camera: where it stands, how it projects, and the viewport in pixels.
// Camera space: x right, y up, z forward (the depth). Screen: pixels, origin lower left, like input.
struct RenderView {
    Mat4 worldToCamera{1.f};
    Vec3 position{0.f};
    bool orthographic = false;
    float fieldOfView = 60.f;      // vertical, degrees
    float orthographicSize = 5.f;  // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 1000.f;
    float width = 750.f;
    float height = 1334.f;
    // Object layers drawn (bit n for layer n).
    int32_t cullingMask = ~0;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }

    // A camera at position with rotation (its forward +z is the view direction).
    static RenderView LookFrom(const Vec3& position, const Quat& rotation, float fieldOfView, float width,
                               float height);

    Vec3 ToCamera(const Vec3& world) const { return Vec3(worldToCamera * Vec4(world, 1.f)); }
    // x, y in screen pixels and z the depth; meaningful for points in front of the camera.
    Vec3 CameraToScreen(const Vec3& cam) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const { return CameraToScreen(ToCamera(world)); }
    // Screen pixels per world unit for something at this depth.
    float PixelsPerUnit(float depth) const;
};

}  // namespace engine
