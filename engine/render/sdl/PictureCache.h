#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/sdl/PictureSource.h"

namespace engine {

// Textures of pictures for one renderer, in colour and in grey.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    std::optional<Vec2> Size(const std::string& address);
    // Null when the picture cannot be had.
    SDL_Texture* Texture(const std::string& address, bool gray);

private:
    SDL_Renderer* renderer_;
    PictureSource source_;
    std::map<std::pair<std::string, bool>, SDL_Texture*> textures_;
};

}  // namespace engine
