/*
 * Works down a short table of context profiles, opening a window and then a context for each,
 * until one pair succeeds. The object made from that pair owns both and releases them in its
 * destructor; a failed try leaves its reason in the error text.
 */
#include "engine/render/gl/SdlGlContext.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Profile {
    int mask, major, minor;
    bool es;
};

}  // namespace

std::unique_ptr<SdlGlContext> SdlGlContext::Create(const std::string& title, int width, int height,
                                                   std::string& error) {
    const Profile profiles[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
                                {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};
    error.clear();
    for (const Profile& p : profiles) {
        // SDL reads these attributes while creating the window, so they are set before it, and
        // reset first so nothing carries over from the previous try.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.mask);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        if (!window) {
            error += std::string(error.empty() ? "" : "; ") + (p.es ? "OpenGL ES 3.0" : "core profile") +
                     " window not opened: " + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            error += std::string(error.empty() ? "" : "; ") +
                     (p.es ? "no OpenGL ES 3.0" : "no core profile") + ": " + SDL_GetError();
            // The next profile needs a window made with its own attributes.
            SDL_DestroyWindow(window);
            continue;
        }
        SDL_GL_SetSwapInterval(1);
        // The ES failure stays in error although this call succeeds, so callers must test the
        // pointer, not the text.
        if (!p.es) Log::Info("The window draws with the desktop core profile; " + error);
        return std::unique_ptr<SdlGlContext>(new SdlGlContext(window, context, p.es));
    }
    return nullptr;
}

SdlGlContext::~SdlGlContext() {
    // The context is unbound before it is deleted, and the window goes last.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

bool SdlGlContext::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() == context_) return true;
    return SDL_GL_MakeCurrent(window_, context_) == 0;
}

}  // namespace engine
