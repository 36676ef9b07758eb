/*
 * Keeps a colour and a depth-stencil renderbuffer behind one frame buffer object and copies the
 * colour back to memory. Create has to succeed before Bind and ReadPixels are of use, and the same
 * GL context must be current in all of them and in the destructor.
 */
#include "engine/render/gl/GlFrameBuffer.h"

#include <cstring>

namespace engine {

GlFrameBuffer::~GlFrameBuffer() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

bool GlFrameBuffer::Create(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The GL objects made so far stay in the members, and the destructor deletes them.
        error = "frame buffer incomplete";
        return false;
    }
    return true;
}

std::vector<uint8_t> GlFrameBuffer::ReadPixels() const {
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(height_));
    Bind();
    // A row of four-byte pixels is always a multiple of 4, so GL adds no padding and the data
    // fills flipped exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // GL reads bottom row first.
    std::vector<uint8_t> out(flipped.size());
    // With a height of 3, output rows 0, 1 and 2 come from GL rows 2, 1 and 0.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * row,
                    flipped.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
    return out;
}

}  // namespace engine
