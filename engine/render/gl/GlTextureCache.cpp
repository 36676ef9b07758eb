/*
 * Makes GL textures from pictures the first time they are asked for and keeps them, by address and
 * grey flag, until the cache is destroyed. A picture that cannot be used is remembered as texture
 * 0, so callers need a fallback such as White.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <vector>

#include "engine/assets/Picture.h"

namespace engine {

namespace {

GLuint Upload(int w, int h, const uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [k, t] : textures_)
        if (t) glDeleteTextures(1, &t);
    if (white_) glDeleteTextures(1, &white_);
}

// Reads the picture's size without creating a texture.
std::optional<Vec2> GlTextureCache::Size(const std::string& address) {
    auto pic = source_.Find(address);
    if (!pic || pic->width() <= 0 || pic->height() <= 0) return std::nullopt;
    return Vec2(static_cast<float>(pic->width()), static_cast<float>(pic->height()));
}

GLuint GlTextureCache::Texture(const std::string& address, bool gray) {
    auto key = std::make_pair(address, gray);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    GLuint tex = 0;
    auto pic = source_.Find(address);
    // Upload reads four bytes a pixel, so a 2 by 3 picture must hold at least 24.
    if (pic && pic->width() > 0 && pic->height() > 0 &&
        pic->pixels().size() >= static_cast<size_t>(pic->width()) * static_cast<size_t>(pic->height()) * 4) {
        if (gray) {
            std::vector<uint8_t> px = PictureSource::Gray(pic->pixels());
            tex = Upload(pic->width(), pic->height(), px.data());
        } else {
            tex = Upload(pic->width(), pic->height(), pic->pixels().data());
        }
    }
    // Failures are stored too, so a bad address is not tried again.
    textures_[key] = tex;
    return tex;
}

GLuint GlTextureCache::White() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        white_ = Upload(1, 1, px);
    }
    return white_;
}

}  // namespace engine
