/*
 * Turns a back end name into a kind and builds the renderer to draw with. Make lists candidates in
 * order of preference, tries them in turn and returns the first that can be created, ending with
 * NullRenderer, so its result is never null. Reasons for passing candidates over gather in one
 * string that ends up in the log line.
 */
#include "engine/render/RendererChoice.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace engine {

// Names match exactly, in lower case; on false, out keeps its old value.
bool ParseRendererKind(const std::string& name, RendererKind& out) {
    if (name == "gl")
        out = RendererKind::Gl;
    else if (name == "sdl")
        out = RendererKind::Sdl;
    else if (name == "none")
        out = RendererKind::None;
    else
        return false;
    return true;
}

std::unique_ptr<Renderer> RendererChoice::Make(const RenderSettings& settings) const {
    struct Candidate {
        const char* name;
        RendererKind kind;
        // The string carries text both ways: the reason when creation fails, and for OpenGL the
        // description when it succeeds.
        std::function<std::unique_ptr<Renderer>(std::string&)> make;
    };
    std::vector<Candidate> candidates;
    auto gl = [&](GlRenderer::Mode mode) {
        // Settings are captured by reference, which holds because the candidates live only as long
        // as this call.
        return [&settings, mode](std::string& e) -> std::unique_ptr<Renderer> {
            auto r = GlRenderer::Create(mode, settings, e);
            if (r) e = r->description();
            return r;
        };
    };
    auto sdl = [&](SdlRenderer::Mode mode) {
        return [&settings, mode](std::string& e) -> std::unique_ptr<Renderer> {
            return SdlRenderer::Create(mode, settings, e);
        };
    };
    if (window) {
        candidates.push_back({"gl-window", RendererKind::Gl, gl(GlRenderer::Mode::Window)});
        candidates.push_back({"sdl-window", RendererKind::Sdl, sdl(SdlRenderer::Mode::Window)});
    }
    // Naming gl or sdl adds the off-screen candidates even without a screenshot. With a window
    // wanted they come after both window candidates, as a fallback.
    if (screenshot || kind == RendererKind::Gl || kind == RendererKind::Sdl) {
        candidates.push_back({"gl-offscreen", RendererKind::Gl, gl(GlRenderer::Mode::Offscreen)});
        candidates.push_back({"sdl-offscreen", RendererKind::Sdl, sdl(SdlRenderer::Mode::Offscreen)});
    }

    std::string refused;
    auto note = [&refused](const std::string& what) { refused += (refused.empty() ? "" : "; ") + what; };
    if (kind == RendererKind::None) note("none asked for");
    for (const Candidate& c : candidates) {
        // Asking for sdl skips the gl candidates, but asking for gl still leaves sdl to fall back
        // on. With a window and sdl, gl-window is noted as not tried and sdl-window is the first
        // one created.
        if (kind == RendererKind::None || (kind == RendererKind::Sdl && c.kind == RendererKind::Gl)) {
            if (kind == RendererKind::Sdl) note(std::string(c.name) + " not tried (sdl asked for)");
            continue;
        }
        std::string detail;
        if (auto r = c.make(detail)) {
            std::string line = std::string("Drawing with ") + c.name;
            if (c.kind == RendererKind::Gl) line += " (" + detail + ")";
            if (!refused.empty()) line += "; " + refused;
            Log::Info(line);
            return r;
        }
        note(std::string(c.name) + " refused: " + detail);
    }
    // In this case the candidate list was empty, so the loop left no reason to log.
    if (!window && !screenshot && kind == RendererKind::Best) note("headless without a screenshot");
    Log::Info("Drawing with none" + (refused.empty() ? std::string() : "; " + refused));
    return std::make_unique<NullRenderer>();
}

}  // namespace engine
