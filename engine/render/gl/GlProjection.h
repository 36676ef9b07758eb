#pragma once
#include "engine/core/Transform.h"
#include "engine/render/scene/RenderView.h"

namespace engine {

// The view's projection as GL clip space: the same screen placement the projector gives, with the depth
// running from the near plane (-1) to the far one (1). An orthographic view sees behind its near plane
// too, as far back as forward.
struct GlProjection {
    static Mat4 ViewProjection(const RenderView& view);
    // A camera depth as normalised device depth.
    static float DepthToNdc(const RenderView& view, float depth);
    // Raster pixels (origin upper left) as normalised device x and y.
    static Vec2 RasterToNdc(const RenderView& view, const Vec2& raster);
};

}  // namespace engine
