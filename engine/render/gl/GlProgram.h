#pragma once
#include <string>

#include "engine/render/gl/GlApi.h"

namespace engine {

// A linked pair of shaders. The sources start after the version line, which follows the context's kind.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's or linker's words in error, when the program cannot be made.
    bool Build(bool es, const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace engine
