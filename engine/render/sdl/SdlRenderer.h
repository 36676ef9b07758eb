#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlTarget.h"
#include "engine/render/sdl/SdlWindowInput.h"

namespace engine {

// Drawing with SDL2: in a resizable window showing the logical screen scaled to fit (window events feed
// input), or off screen into a surface through the software renderer (no display needed). Each frame projects
// the shapes with the main camera, sorts them back to front, then draws every active canvas on top.
class SdlRenderer : public Renderer {
public:
    enum class Mode { Window, Offscreen };

    // Null, with the reason in error, when SDL cannot give what the mode needs (no display for a window).
    static std::unique_ptr<SdlRenderer> Create(Mode mode, const RenderSettings& settings, std::string& error);
    ~SdlRenderer() override;

    const char* backendName() const override { return mode_ == Mode::Window ? "sdl-window" : "sdl-offscreen"; }
    // Window: draws and shows the frame. Off screen: nothing; frames are drawn when asked for.
    void DrawFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // Draws the current state into the off-screen target; false when there is none.
    bool RenderOffscreen();
    // Draws the current state off screen; RGBA, four bytes a pixel, rows top to bottom.
    std::vector<uint8_t> RenderPixels();
    Mode mode() const { return mode_; }
    const RenderSettings& settings() const { return settings_; }
    SdlTarget* offscreenTarget() { return offscreen_.get(); }

private:
    SdlRenderer(Mode mode, const RenderSettings& settings) : mode_(mode), settings_(settings) {}
    // The off-screen target, made on first use.
    SdlTarget* Offscreen();
    void DrawInto(SdlTarget& target, const Letterbox& box);

    Mode mode_;
    RenderSettings settings_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlTarget> windowTarget_;
    std::unique_ptr<SdlTarget> offscreen_;
    SdlWindowInput input_;
    int inputHook_ = 0;
    bool ownsVideo_ = false;
};

}  // namespace engine
