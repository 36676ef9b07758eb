#pragma once
#include "engine/core/Transform.h"
#include "engine/render/scene/RenderView.h"

namespace engine {

// The projection of a view worked out once (the field of view's tangent), for the many points of a frame.
class ViewScale {
  public:
    explicit ViewScale(const RenderView& view);

    // Screen pixels per world unit at this depth.
    float PixelsPerUnit(float depth) const;
    // Camera space to screen pixels (origin lower left), z kept as the depth.
    Vec3 CameraToScreen(const Vec3& cam) const;
    // Screen diameter of the unit primitive that model places; large when it reaches the near plane.
    float Diameter(const Mat4& model) const;

  private:
    RenderView view_;
    float focal_ = 0.f;  // pixels per unit at depth one (perspective) or at any depth (orthographic)
};

}  // namespace engine
