#pragma once
#include <vector>

#include "engine/render/scene/RenderView.h"
#include "engine/render/scene/SceneDrawList.h"

namespace engine {

class Shape;
class LineRenderer;
class Light;
class TextMesh;

// Turns the drawable components of the world into screen triangles for one view: shapes lit flat by the
// lights, shadows on the ground plane when a light casts them, line ribbons and world labels. Triangles
// behind the near plane are clipped, those facing away culled, and the rest sorted back to front (painter's
// order) inside their layers. Reads the world; changes nothing.
class SceneProjector {
public:
    // Lit fraction of a face turned away from every light.
    static constexpr float kAmbient = 0.45f;
    // Screen triangles are cut this many viewport sizes beyond each edge.
    static constexpr float kGuardBand = 1.f;

    explicit SceneProjector(const RenderView& view) : view_(view) {}

    // Everything active in the world.
    SceneDrawList Build();

    // Pieces, for tests and custom scenes.
    void SetLights(const std::vector<const Light*>& lights) { lights_ = lights; }
    void AddShape(const Shape& shape);
    void AddShadow(const Shape& shape, const Light& light);
    void AddLine(const LineRenderer& line);
    void AddLabel(const TextMesh& label);
    // Sorts and hands over what was added.
    SceneDrawList Finish();

    // Colour of a face with this world normal under the current lights.
    Vec4 Shade(const Vec4& color, const Vec3& normal) const;

private:
    void AddWorldTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& ca, const Vec4& cb,
                          const Vec4& cc, int layer);
    void AddCameraPolygon(std::vector<Vec3>& cam, std::vector<Vec4>& colors, int layer);
    void AddRasterPolygon(std::vector<Vec2>& raster, std::vector<Vec4>& colors, float depth, int layer);

    RenderView view_;
    std::vector<const Light*> lights_;
    SceneDrawList out_;
    uint32_t sequence_ = 0;
};

}  // namespace engine
