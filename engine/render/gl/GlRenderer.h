#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlFrameBuffer.h"
#include "engine/render/gl/GlSceneDrawer.h"
#include "engine/render/gl/GlUiDrawer.h"
#include "engine/render/sdl/Letterbox.h"
#include "engine/render/sdl/SdlWindowInput.h"

namespace engine {

// Drawing with OpenGL ES 3: in a window through an SDL GL context (the logical screen scaled to fit,
// window events feed input), or off screen through EGL into a frame buffer (no display needed). Each
// frame draws the shapes of the main camera's view with the depth buffer, then every active canvas on top.
class GlRenderer : public Renderer {
  public:
    enum class Mode { Window, Offscreen };

    // Null, with the reason in error, when no GL context can be had for the mode.
    static std::unique_ptr<GlRenderer> Create(Mode mode, const RenderSettings& settings, std::string& error);
    ~GlRenderer() override;

    const char* backendName() const override { return mode_ == Mode::Window ? "gl-window" : "gl-offscreen"; }
    // Window: draws and shows the frame. Off screen: nothing; frames are drawn when asked for.
    void DrawFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // Draws the current state off screen; false when there is no frame buffer.
    bool RenderOffscreen();
    // Draws the current state off screen; RGBA, four bytes a pixel, rows top to bottom.
    std::vector<uint8_t> RenderPixels();
    // Waits until GL has drawn everything asked of it.
    void Finish();
    // The driver and the version it speaks.
    const std::string& description() const { return description_; }
    const GlSceneDrawer::Stats& sceneStats() const { return scene_->stats(); }
    Mode mode() const { return mode_; }

  private:
    GlRenderer(Mode mode, const RenderSettings& settings) : mode_(mode), settings_(settings) {}
    bool Init(std::string& error);
    // Clears the output, places the logical screen by box and draws the frame into it.
    void DrawInto(const Letterbox& box, int outputWidth, int outputHeight);
    GlFrameBuffer* Offscreen();

    Mode mode_;
    RenderSettings settings_;
    std::string description_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlFrameBuffer> offscreen_;
    std::unique_ptr<GlSceneDrawer> scene_;
    std::unique_ptr<GlUiDrawer> ui_;
    SDL_Window* window_ = nullptr;
    SdlWindowInput input_;
    int inputHook_ = 0;
    bool ownsVideo_ = false;
};

}  // namespace engine
