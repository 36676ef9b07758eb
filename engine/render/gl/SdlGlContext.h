#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

namespace engine {

// A window with a GL context: OpenGL ES 3.0 where the driver gives it, else a desktop core profile (3.3).
// Owns the window.
class SdlGlContext : public GlContext {
  public:
    // Null, with the reason in error, when no window with either context can be had. Video must be started.
    static std::unique_ptr<SdlGlContext> Create(const std::string& title, int width, int height,
                                                std::string& error);
    ~SdlGlContext() override;

    bool MakeCurrent() override;
    bool es() const override { return es_; }
    void Present() override { SDL_GL_SwapWindow(window_); }
    SDL_Window* window() const { return window_; }

  private:
    SdlGlContext(SDL_Window* window, SDL_GLContext context, bool es)
        : window_(window), context_(context), es_(es) {}
    SDL_Window* window_;
    SDL_GLContext context_;
    bool es_;
};

}  // namespace engine
