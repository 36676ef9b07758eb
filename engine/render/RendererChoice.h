#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class RendererKind { Best, Gl, Sdl, None };

// "gl", "sdl", "none"; nothing for anything else.
bool ParseRendererKind(const std::string& name, RendererKind& out);

// Picks the drawing back end: OpenGL where a context can be made, else the SDL renderer, else none.
// With a window wanted, a window of either kind comes first; off screen, drawing is only needed for a
// screenshot, so without one nothing draws. A kind asked for is the best one tried. Logs which back end
// draws and why each better one was refused.
struct RendererChoice {
    RendererKind kind = RendererKind::Best;
    bool window = false;
    bool screenshot = false;

    std::unique_ptr<Renderer> Make(const RenderSettings& settings) const;
};

}  // namespace engine
