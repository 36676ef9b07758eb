#pragma once
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

namespace engine {

// An OpenGL ES 3.0 context on EGL's surfaceless platform: drawing goes into frame buffer objects, no display
// is needed. The EGL display is opened once per process and kept, so that making and dropping contexts
// never loads and unloads the driver.
class EglContext : public GlContext {
  public:
    // Null, with the reason in error, when no such context can be made here.
    static std::unique_ptr<EglContext> Create(std::string& error);
    ~EglContext() override;

    bool MakeCurrent() override;
    bool es() const override { return true; }

  private:
    explicit EglContext(void* context) : context_(context) {}
    void* context_;
};

}  // namespace engine
