#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/scene/RenderView.h"
#include "engine/render/scene/SceneDrawList.h"

namespace engine {

class Light;
class Shape;

// Draws the 3D part of a frame with the depth buffer: every shape as an instance of its primitive's vertex
// buffer (level of detail by its size on the screen), lit by the scene's lights. Ground layers (negative
// sorting orders) go first, painted in their order as the other road does, so that flat pieces lying on
// each other never fight; then the light's shadows, flattened onto the ground plane and darkening each
// pixel once; then outlines, the pieces themselves and the line ribbons; translucent pieces last, far
// to near by object.
class GlSceneDrawer {
  public:
    struct Stats {
        size_t triangles = 0;  // handed to GL, outlines and shadows included
        size_t drawCalls = 0;
        size_t shapes = 0;  // standing pieces drawn
    };

    GlSceneDrawer() = default;
    ~GlSceneDrawer();
    GlSceneDrawer(const GlSceneDrawer&) = delete;
    GlSceneDrawer& operator=(const GlSceneDrawer&) = delete;

    bool Init(bool es, std::string& error);
    // Into the bound frame buffer, whose viewport shows the view. ribbons: the line triangles (raster
    // coordinates with their depth) the projector made for the same view.
    void Draw(const RenderView& view, const std::vector<ScreenTriangle>& ribbons);
    const Stats& stats() const { return stats_; }
    // Off: every piece at its finest.
    void setLevelOfDetail(bool on) { levelOfDetail_ = on; }

  private:
    enum class Pass { GroundOpaque, GroundTranslucent, Shadow, Outline, Opaque, Translucent };
    struct Item {
        const Shape* shape = nullptr;
        Mat4 model{1.f};
        ShapeKind kind = ShapeKind::Box;
        int level = 0;
        int layer = 0;
        bool mirrored = false;
        bool seen = true;
        float depth = 0.f;
    };
    struct Run {
        Pass pass;
        const GlMeshCache::Mesh* mesh;
        GLint first;
        GLsizei count;
        bool mirrored;
        float outline;
    };

    void Collect(const RenderView& view);
    void AddRun(Pass pass, const Item& item, const Vec4& color, float outline);
    void Execute(const Run& run, const Run* previous);
    void DrawRibbons(const RenderView& view, const std::vector<ScreenTriangle>& ribbons);

    GlProgram lit_;
    GlProgram outlines_;
    GlProgram shadows_;
    GlProgram ribbons_;
    GlMeshCache meshes_;
    GLuint instanceBuffer_ = 0;
    GLuint ribbonVao_ = 0;
    GLuint ribbonBuffer_ = 0;
    GLint uLitViewProj_ = -1, uLightCount_ = -1, uLightDir_ = -1, uLightColor_ = -1;
    GLint uOutlineViewProj_ = -1, uOutline_ = -1, uViewport_ = -1;
    GLint uShadowViewProj_ = -1, uFlatten_ = -1;
    std::vector<Item> items_;
    std::vector<float> instances_;
    std::vector<Run> runs_;
    std::vector<float> ribbonVertices_;
    Mat4 flatten_{1.f};
    Stats stats_;
    bool levelOfDetail_ = true;
};

}  // namespace engine
