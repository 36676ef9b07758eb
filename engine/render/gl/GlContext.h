#pragma once
#include <string>

namespace engine {

// A GL context that drawing can make current: off screen (EGL, no surface) or a window's.
class GlContext {
  public:
    GlContext() = default;
    virtual ~GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    virtual bool MakeCurrent() = 0;
    // OpenGL ES (else a desktop core profile): decides the shading language's header.
    virtual bool es() const = 0;
    // Shows what was drawn into the default frame buffer (windows only).
    virtual void Present() {}
};

}  // namespace engine
