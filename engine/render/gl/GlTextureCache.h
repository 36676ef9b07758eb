#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/sdl/PictureSource.h"

namespace engine {

// Textures of pictures by address, in colour and in grey, made on first use.
class GlTextureCache {
  public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    std::optional<Vec2> Size(const std::string& address);
    // Zero when the picture cannot be had.
    GLuint Texture(const std::string& address, bool gray);
    // A single white texel: what untextured pieces sample.
    GLuint White();

  private:
    PictureSource source_;
    std::map<std::pair<std::string, bool>, GLuint> textures_;
    GLuint white_ = 0;
};

}  // namespace engine
