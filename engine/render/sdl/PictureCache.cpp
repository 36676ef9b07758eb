/*
 * Uploads pictures to textures on first request and keeps them, per address and grey flag, until
 * the cache is destroyed.
 */
#include "engine/render/sdl/PictureCache.h"

#include <vector>

#include "engine/assets/Picture.h"

namespace engine {

PictureCache::~PictureCache() {
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
}

std::optional<Vec2> PictureCache::Size(const std::string& address) {
    auto pic = source_.Find(address);
    if (!pic || pic->width() <= 0 || pic->height() <= 0) return std::nullopt;
    return Vec2(static_cast<float>(pic->width()), static_cast<float>(pic->height()));
}

SDL_Texture* PictureCache::Texture(const std::string& address, bool gray) {
    auto key = std::make_pair(address, gray);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    auto pic = source_.Find(address);
    // SDL will read width * height * 4 bytes from the buffer, so a shorter one is refused; the
    // casts keep the product from overflowing int.
    if (pic && pic->width() > 0 && pic->height() > 0 &&
        pic->pixels().size() >= static_cast<size_t>(pic->width()) * static_cast<size_t>(pic->height()) * 4) {
        // The surface only points at these pixels, so px must outlive it.
        std::vector<uint8_t> px = gray ? PictureSource::Gray(pic->pixels()) : pic->pixels();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), pic->width(), pic->height(), 32,
                                                            pic->width() * 4, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            tex = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
    // A null result is stored too, so a failed picture is not tried again.
    textures_[key] = tex;
    return tex;
}

}  // namespace engine
