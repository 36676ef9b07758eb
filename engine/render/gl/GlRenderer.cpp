/*
 * Runs a whole frame through OpenGL ES, into a window or an off-screen frame buffer. Create sets
 * up the context, the scene and UI drawers and, for a window, an input hook. DrawFrame and
 * RenderOffscreen each make the context current, bind their target and hand over to DrawInto,
 * which clears, draws the scene and then the UI. RenderPixels and SaveScreenshot build on
 * RenderOffscreen, so they work in window mode too, where the frame buffer is made on first use.
 */
#include "engine/render/gl/GlRenderer.h"

#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/SdlGlContext.h"
#include "engine/render/scene/MainView.h"
#include "engine/render/scene/SceneProjector.h"
#include "engine/render/sdl/SdlVideo.h"
#include "engine/render/ui/UiDrawListBuilder.h"

namespace engine {

namespace {

Vec2 LogicalSize(const RenderSettings& s) {
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

const Vec4 kLetterboxColor{24.f / 255.f, 20.f / 255.f, 18.f / 255.f, 1.f};

std::string GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(Mode mode, const RenderSettings& settings,
                                               std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "screen size must be positive";
        return nullptr;
    }
    // Each failure below just returns: the destructor undoes whatever has been set up by then.
    std::unique_ptr<GlRenderer> r(new GlRenderer(mode, settings));
    if (mode == Mode::Window) {
        if (!SdlVideo::Start(error)) return nullptr;
        // Set straight after the start, so the destructor shuts video down even if no context can
        // be made.
        r->ownsVideo_ = true;
        int w = 0, h = 0;
        SdlVideo::FitToDisplay(settings, w, h);
        auto context = SdlGlContext::Create(settings.windowTitle, w, h, error);
        if (!context) return nullptr;
        // Read before the move, which leaves the local pointer null.
        r->window_ = context->window();
        r->context_ = std::move(context);
    } else {
        r->context_ = EglContext::Create(error);
        if (!r->context_) return nullptr;
    }
    if (!r->Init(error)) return nullptr;
    if (mode == Mode::Window) {
        GlRenderer* self = r.get();
        // The hook holds a bare pointer to the renderer, so it must not outlive it; the destructor
        // removes it first.
        r->inputHook_ = Engine::AddHook(
            FramePhase::Input, [self] { self->input_.PumpAll(); }, SdlWindowInput::kPumpPriority);
    } else if (!r->Offscreen()) {
        error = "off-screen frame buffer not made";
        return nullptr;
    }
    Screen::SetSize(settings.width, settings.height);
    return r;
}

bool GlRenderer::Init(std::string& error) {
    if (!context_->MakeCurrent()) {
        error = "GL context not made current";
        return false;
    }
    description_ = GlString(GL_RENDERER) + ", " + GlString(GL_VERSION);
    scene_ = std::make_unique<GlSceneDrawer>();
    ui_ = std::make_unique<GlUiDrawer>(settings_);
    if (!scene_->Init(context_->es(), error) || !ui_->Init(context_->es(), error)) return false;
    scene_->setLevelOfDetail(settings_.levelOfDetail);
    // Alpha has its own source factor so that the target's alpha builds up as coverage. Drawing
    // alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1; with GL_SRC_ALPHA it would be 0.75
    // and leave the picture partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

GlRenderer::~GlRenderer() {
    if (inputHook_) Engine::RemoveHook(inputHook_);
    // GL objects go while their context is current, then the context (and a window's window).
    if (context_ && context_->MakeCurrent()) {
        ui_.reset();
        scene_.reset();
        offscreen_.reset();
    }
    context_.reset();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Makes the frame buffer on first need and reuses it afterwards. After a failure offscreen_ stays
// null, so the next call tries again.
GlFrameBuffer* GlRenderer::Offscreen() {
    if (!offscreen_) {
        auto fb = std::make_unique<GlFrameBuffer>();
        std::string error;
        if (!fb->Create(settings_.width, settings_.height, error)) {
            Log::Error("Off-screen drawing unavailable: " + error);
            return nullptr;
        }
        offscreen_ = std::move(fb);
    }
    return offscreen_.get();
}

void GlRenderer::DrawInto(const Letterbox& box, int outputWidth, int outputHeight) {
    const Vec2 logical = LogicalSize(settings_);
    // The scissor test limits glClear too, so it has to be off for the whole output, bars
    // included, to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, outputWidth, outputHeight);
    glClearColor(kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 1.f);
    glClearDepthf(1.f);
    glClearStencil(0);
    // Write masks also apply to glClear; one left closed by earlier drawing would let old depth or
    // stencil values through.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Both edges are rounded and the size is their difference, so the area ends where its far edge
    // rounds to. Edges at 10.4 and 110.6 give x 10 and width 101, while rounding the width of
    // 100.2 would stop one pixel short.
    const Vec2 o = box.ToWindow({0.f, 0.f}), e = box.ToWindow(logical);
    const int x = static_cast<int>(std::lround(o.x)), w = static_cast<int>(std::lround(e.x)) - x;
    const int top = static_cast<int>(std::lround(o.y)), h = static_cast<int>(std::lround(e.y)) - top;
    // The box measures from the top, GL from the bottom: in an output 700 high, a top of 40 and a
    // height of 600 give y = 60.
    const int y = outputHeight - top - h;
    // Confines the second clear to the logical screen, so the bars around it keep the letterbox
    // colour.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Vec4& bg = settings_.clearColor;
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(x, y, w, h);

    SceneDrawList overlays;
    // Without a main view the scene is skipped and overlays stays empty, but the UI is still
    // drawn.
    if (auto view = MainView::Get(logical.x, logical.y)) {
        overlays = SceneProjector(*view).BuildLinesAndLabels();
        scene_->Draw(*view, overlays.triangles);
    }
    GlTextureCache& textures = ui_->textures();
    UiDrawListBuilder ui(logical.y,
                         [&textures](const std::string& address) { return textures.Size(address); });
    ui_->Draw(overlays.labels, ui.Build(), box, outputHeight);
}

void GlRenderer::DrawFrame() {
    if (mode_ != Mode::Window || !context_ || !context_->MakeCurrent()) return;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    // The window size and the drawable size can differ on high-density displays, for example 1280
    // by 720 against 2560 by 1440. Input gets a letterbox in window units, drawing one in pixels.
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &ow, &oh);
    const Vec2 logical = LogicalSize(settings_);
    input_.setWindowSize({static_cast<float>(ww), static_cast<float>(wh)});
    input_.setLetterbox(Letterbox::Fit({static_cast<float>(ww), static_cast<float>(wh)}, logical));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawInto(Letterbox::Fit({static_cast<float>(ow), static_cast<float>(oh)}, logical), ow, oh);
    context_->Present();
}

bool GlRenderer::RenderOffscreen() {
    if (!context_ || !context_->MakeCurrent()) return false;
    GlFrameBuffer* fb = Offscreen();
    if (!fb) return false;
    fb->Bind();
    // Output and logical screen have the same size here, so there is nothing to scale and no bars
    // appear.
    DrawInto(Letterbox::Fit(LogicalSize(settings_), LogicalSize(settings_)), fb->width(), fb->height());
    return true;
}

void GlRenderer::Finish() {
    if (context_ && context_->MakeCurrent()) glFinish();
}

std::vector<uint8_t> GlRenderer::RenderPixels() {
    if (!RenderOffscreen()) return {};
    // A true result means Offscreen has made the frame buffer, so offscreen_ is not null here.
    return offscreen_->ReadPixels();
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> px = RenderPixels();
    if (px.empty()) return false;
    // The surface borrows the memory of px without copying it, so px must live until the surface
    // is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), settings_.width, settings_.height, 32,
                                                        settings_.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = s && IMG_SavePNG(s, file.string().c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!saved) {
        Log::Error("Screenshot not saved: " + file.string() + ": " + IMG_GetError());
        return false;
    }
    Log::Info("Screenshot saved: " + file.string());
    return true;
}

}  // namespace engine
