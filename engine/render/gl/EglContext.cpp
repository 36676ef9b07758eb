/*
 * Makes OpenGL ES 3.0 contexts that need no window and no display server. Create, MakeCurrent and
 * the destructor all use one process-wide EGL display, which the first call to SharedDisplay
 * opens. A failed opening is remembered as well, so later calls get the same error text and do not
 * try again. Create returns a context only once it is current on the calling thread.
 */
#include "engine/render/gl/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string Hex(EGLint code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04x", static_cast<unsigned>(code));
    return buf;
}

// Matches whole names in a space-separated list, because one extension's name can begin another's.
// "EGL_KHR_image" found inside "EGL_KHR_image_base" has an underscore after it, so it is passed
// over and the search goes on behind it.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

struct Display {
    EGLDisplay display = EGL_NO_DISPLAY;
    std::string error;
};

// Opened on first use and kept until the process ends.
const Display& SharedDisplay() {
    static const Display d = [] {
        Display out;
        // Without a display this asks for the client extensions; an EGL that has none to report
        // gives null, which HasExtension treats as not found.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            out.error = "EGL has no surfaceless platform";
            return out;
        }
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            out.error = "EGL cannot open platform displays";
            return out;
        }
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            out.error = "EGL display not opened (" + Hex(eglGetError()) + ")";
            return out;
        }
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!HasExtension(extensions, "EGL_KHR_surfaceless_context") ||
            !HasExtension(extensions, "EGL_KHR_no_config_context")) {
            out.error = "EGL cannot make a context without a surface";
            return out;
        }
        // Set only after every check has passed, so Create can take any display but EGL_NO_DISPLAY
        // as usable.
        out.display = display;
        return out;
    }();
    return d;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::Create(std::string& error) {
    const Display& d = SharedDisplay();
    if (d.display == EGL_NO_DISPLAY) {
        error = d.error;
        return nullptr;
    }
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so it has to come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL has no OpenGL ES";
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(d.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL ES 3.0 context (" + Hex(eglGetError()) + ")";
        return nullptr;
    }
    // The unique_ptr owns the context from here, so a failure below destroys it on return.
    std::unique_ptr<EglContext> c(new EglContext(context));
    if (!c->MakeCurrent()) {
        error = "OpenGL ES context not made current (" + Hex(eglGetError()) + ")";
        return nullptr;
    }
    return c;
}

EglContext::~EglContext() {
    EGLDisplay display = SharedDisplay().display;
    // EGL puts off destroying a context while it is current, so it is released first.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context_);
}

bool EglContext::MakeCurrent() {
    if (eglGetCurrentContext() == context_) return true;
    return eglMakeCurrent(SharedDisplay().display, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace engine
