#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlGlyphAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/scene/SceneDrawList.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/Letterbox.h"
#include "engine/render/sdl/TextLayoutCache.h"
#include "engine/render/ui/UiDrawList.h"

namespace engine {

// Draws world labels and the interface as textured triangles: pictures from their textures, text as
// quads from one glyph atlas per font size, each piece clipped by scissor to its masks. Pieces that share
// a texture and a clip go to GL together.
class GlUiDrawer {
  public:
    explicit GlUiDrawer(const RenderSettings& settings) : fonts_(settings.fontPath, settings.fontFace) {}
    ~GlUiDrawer();
    GlUiDrawer(const GlUiDrawer&) = delete;
    GlUiDrawer& operator=(const GlUiDrawer&) = delete;

    bool Init(bool es, std::string& error);
    GlTextureCache& textures() { return textures_; }
    // Into the bound frame buffer: box places the logical screen in an output outputHeight pixels high.
    void Draw(const std::vector<ScreenLabel>& labels, const UiDrawList& ui, const Letterbox& box,
              int outputHeight);
    size_t drawCalls() const { return drawCalls_; }
    size_t atlasPages() const;

  private:
    struct Batch {
        GLuint texture;
        int scissor[4];
        GLsizei first;
        GLsizei count;
    };
    void AddText(const TextBlock& block);
    void AddGlyphs(GlGlyphAtlas& atlas, const std::u32string& text, Vec2 origin, const Vec4& color);
    void AddQuad(GLuint texture, const Vec2& p0, const Vec2& p1, const Vec2& uv0, const Vec2& uv1,
                 const Vec4& color);
    // Starts a batch when the texture or the clip changes.
    void Use(GLuint texture);
    void SetClip(bool clipped, const RasterRect& clip);
    GlGlyphAtlas* Atlas(int size, int outline);

    FontCache fonts_;
    TextLayoutCache layouts_;
    std::map<std::pair<int, int>, std::unique_ptr<GlGlyphAtlas>> atlases_;
    GlTextureCache textures_;
    GlProgram program_;
    GLint uSize_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<float> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    int scissor_[4] = {0, 0, 0, 0};
    Letterbox box_;
    int outputHeight_ = 0;
    size_t drawCalls_ = 0;
};

}  // namespace engine
