#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine {

// An off-screen frame buffer: RGBA colour with a depth and stencil buffer.
class GlFrameBuffer {
  public:
    GlFrameBuffer() = default;
    ~GlFrameBuffer();
    GlFrameBuffer(const GlFrameBuffer&) = delete;
    GlFrameBuffer& operator=(const GlFrameBuffer&) = delete;

    bool Create(int width, int height, std::string& error);
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }
    // RGBA, four bytes a pixel, rows top to bottom.
    std::vector<uint8_t> ReadPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
