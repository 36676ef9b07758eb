#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/render/RenderSettings.h"
#include "engine/render/scene/SceneDrawList.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/Letterbox.h"
#include "engine/render/sdl/PictureCache.h"
#include "engine/render/sdl/TextPainter.h"
#include "engine/render/ui/UiDrawList.h"

namespace engine {

// One SDL renderer with the textures made for it: draws a frame's 3D part and its interface.
class SdlTarget {
public:
    // Takes ownership of renderer, and of surface when given (the off-screen picture it draws into).
    SdlTarget(SDL_Renderer* renderer, SDL_Surface* surface, const RenderSettings& settings);
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    // A software renderer into a surface of the logical size; no display needed.
    static std::unique_ptr<SdlTarget> Offscreen(const RenderSettings& settings, std::string& error);

    // Clears and draws; box places the logical screen in the output.
    void Draw(const SceneDrawList& scene, const UiDrawList& ui, const Letterbox& box);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Surface* surface() const { return surface_.get(); }
    PictureCache& pictures() { return pictures_; }
    TextPainter& text() { return text_; }

private:
    void SetClip(bool clipped, const RasterRect& clip, const Letterbox& box);

    // Declared so that they go in the right order: textures, then the renderer, then its surface.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    RenderSettings settings_;
    FontCache fonts_;
    PictureCache pictures_;
    TextPainter text_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
