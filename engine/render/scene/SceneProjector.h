#pragma once
#include <vector>

#include "engine/render/scene/RenderView.h"
#include "engine/render/scene/SceneDrawList.h"
#include "engine/render/scene/ViewScale.h"

namespace engine {

class Shape;
class LineRenderer;
class Light;
class TextMesh;
struct UnitMesh;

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

    // levelOfDetail: round pieces small on the screen get fewer facets.
    explicit SceneProjector(const RenderView& view, bool levelOfDetail = true)
        : view_(view), scale_(view_), levelOfDetail_(levelOfDetail) {}

    // Everything active in the world.
    SceneDrawList Build();
    // Only the world's line ribbons and labels, for a back end that draws the shapes itself.
    SceneDrawList BuildLinesAndLabels();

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
    // A polygon's corners as it goes through clipping: camera space, then the screen with each corner's
    // depth. The polygons of a frame reuse these, so that no triangle costs an allocation.
    struct Polygon {
        std::vector<Vec3> cam;
        std::vector<Vec2> raster;
        std::vector<Vec4> colors;
        std::vector<float> depths;
        void Clear() {
            cam.clear();
            raster.clear();
            colors.clear();
            depths.clear();
        }
    };
    // Takes poly_'s camera corners and colours.
    void AddCameraPolygon(int layer);
    // Takes poly_'s raster corners, colours and depths.
    void AddRasterPolygon(int layer);
    int LevelOf(const Mat4& model) const;
    void AddOutline(const Shape& shape, const Mat4& model, const UnitMesh& mesh, int layer);

    RenderView view_;
    ViewScale scale_;
    bool levelOfDetail_;
    std::vector<const Light*> lights_;
    SceneDrawList out_;
    uint32_t sequence_ = 0;
    Polygon poly_, cut_;
    std::vector<Vec3> world_;
};

}  // namespace engine
