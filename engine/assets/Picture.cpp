/*
 * Decodes picture files or bytes in memory into tightly packed RGBA rows, and reads single pixels
 * back. Both decode functions only obtain a surface, or null, and hand it to FromSurface, which
 * converts it, copies the rows and frees it. Failures come back as null with the reason in error.
 */
#include "engine/assets/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace engine {

uint32_t Picture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Row-major index times 4 bytes: in a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 +
    // 2) * 4 = 48.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

namespace {

// Takes ownership of the loaded surface.
std::shared_ptr<Picture> FromSurface(const std::string& address, SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = std::string("cannot decode picture: ") + IMG_GetError();
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any host, which PixelAt relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert picture: ") + SDL_GetError();
        return nullptr;
    }
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(rgba->h));
    if (SDL_LockSurface(rgba) == 0) {
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // Surface rows may be padded, so the source steps by pitch and the destination by
        // rowBytes.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&pixels[rowBytes * static_cast<size_t>(y)], src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
        SDL_UnlockSurface(rgba);
    }
    auto picture = std::make_shared<Picture>(address, rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace

std::shared_ptr<Picture> Picture::Decode(const std::string& address, const std::filesystem::path& file,
                                         std::string& error) {
    return FromSurface(address, IMG_Load(file.string().c_str()), error);
}

std::shared_ptr<Picture> Picture::DecodeBytes(const std::string& address, const std::string& bytes,
                                              std::string& error) {
    // SDL takes the size as an int, so larger buffers are refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "cannot decode picture: no bytes";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read picture bytes: ") + SDL_GetError();
        return nullptr;
    }
    // The 1 makes SDL_image close rw, also when decoding fails.
    return FromSurface(address, IMG_Load_RW(rw, 1), error);
}

}  // namespace engine
