#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/Letterbox.h"
#include "engine/render/sdl/TextLayoutCache.h"
#include "engine/render/ui/TextLayout.h"
#include "engine/render/ui/UiDrawList.h"

namespace engine {

// Draws text blocks with one renderer: lays them out with the font, renders each piece of text once in white
// and keeps the texture (tinted per draw), and keeps layouts, so a steady screen costs only the copies.
// Entries unused for a while are dropped at the end of a frame.
class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Draw(const TextBlock& block, const Letterbox& box);
    // Frames an unused entry is kept.
    static constexpr uint64_t kKeepFrames = TextLayoutCache::kKeepFrames;
    void EndFrame();
    size_t textureCount() const { return textures_.size(); }

  private:
    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        uint64_t lastUsed = 0;
    };
    Glyphs* Texture(int size, int outline, const std::string& text);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Glyphs> textures_;
    TextLayoutCache layouts_;
};

}  // namespace engine
