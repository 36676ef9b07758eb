/*
 * Builds the scene and interface lists from the current state and draws them into an SdlTarget,
 * either the window's or an off-screen one. Create sets up what the mode needs, and both paths
 * meet in DrawInto, differing only in the target and the letterbox they pass. Pixel reads and
 * screenshots draw the state again off screen, in window mode too, so they have the logical size
 * and no bars.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/scene/MainView.h"
#include "engine/render/scene/SceneProjector.h"
#include "engine/render/sdl/SdlVideo.h"
#include "engine/render/ui/UiDrawListBuilder.h"

namespace engine {

namespace {

Vec2 LogicalSize(const RenderSettings& s) {
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Mode mode, const RenderSettings& settings,
                                                 std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "screen size must be positive";
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(mode, settings));
    if (mode == Mode::Window) {
        if (!SdlVideo::Start(error)) return nullptr;
        // Set at once, so that a failure further down still shuts video down through the
        // destructor.
        r->ownsVideo_ = true;
        int w = 0, h = 0;
        SdlVideo::FitToDisplay(settings, w, h);
        r->window_ = SDL_CreateWindow(settings.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (!r->window_) {
            error = std::string("window not opened: ") + SDL_GetError();
            return nullptr;
        }
        SDL_Renderer* sr =
            SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the window can still work through the software one.
        if (!sr) sr = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sr) {
            error = std::string("renderer not made: ") + SDL_GetError();
            return nullptr;
        }
        r->windowTarget_ = std::make_unique<SdlTarget>(sr, nullptr, settings);
        SdlRenderer* self = r.get();
        // The hook holds a bare pointer to this object, so the destructor has to remove it.
        r->inputHook_ = Engine::AddHook(
            FramePhase::Input, [self] { self->input_.PumpAll(); }, SdlWindowInput::kPumpPriority);
    } else if (!r->Offscreen()) {
        error = "off-screen drawing unavailable: " + std::string(SDL_GetError());
        return nullptr;
    }
    Screen::SetSize(settings.width, settings.height);
    return r;
}

SdlRenderer::~SdlRenderer() {
    if (inputHook_) Engine::RemoveHook(inputHook_);
    // Renderers go before the window they draw to, and the window before the video subsystem.
    offscreen_.reset();
    windowTarget_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlTarget* SdlRenderer::Offscreen() {
    if (!offscreen_) {
        std::string error;
        // A failure leaves the pointer null, so the next call tries again.
        offscreen_ = SdlTarget::Offscreen(settings_, error);
        if (!offscreen_) Log::Error("Off-screen drawing unavailable: " + error);
    }
    return offscreen_.get();
}

void SdlRenderer::DrawInto(SdlTarget& target, const Letterbox& box) {
    const Vec2 logical = LogicalSize(settings_);
    // Stays empty without a main view; the interface is drawn all the same.
    SceneDrawList scene;
    if (auto view = MainView::Get(logical.x, logical.y))
        scene = SceneProjector(*view, settings_.levelOfDetail).Build();
    UiDrawListBuilder ui(logical.y,
                         [&target](const std::string& address) { return target.pictures().Size(address); });
    target.Draw(scene, ui.Build(), box);
}

void SdlRenderer::DrawFrame() {
    if (mode_ != Mode::Window || !windowTarget_) return;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(windowTarget_->renderer(), &ow, &oh);
    const Vec2 logical = LogicalSize(settings_);
    input_.setWindowSize({static_cast<float>(ww), static_cast<float>(wh)});
    // Input is mapped in window units while drawing uses output pixels, and the two can differ on
    // high-density displays. A 375x667 window with 750x1334 output, for a 750x1334 logical screen,
    // gives scale 0.5 here and 1 below.
    input_.setLetterbox(Letterbox::Fit({static_cast<float>(ww), static_cast<float>(wh)}, logical));
    DrawInto(*windowTarget_, Letterbox::Fit({static_cast<float>(ow), static_cast<float>(oh)}, logical));
    SDL_RenderPresent(windowTarget_->renderer());
}

bool SdlRenderer::RenderOffscreen() {
    SdlTarget* t = Offscreen();
    if (!t) return false;
    // Equal sizes give scale 1 and no offset, so raster points are surface pixels.
    DrawInto(*t, Letterbox::Fit(LogicalSize(settings_), LogicalSize(settings_)));
    return true;
}

std::vector<uint8_t> SdlRenderer::RenderPixels() {
    if (!RenderOffscreen()) return {};
    SDL_Surface* s = offscreen_->surface();
    std::vector<uint8_t> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    // Surface rows may be padded to pitch bytes; the output is packed at four bytes a pixel.
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(),
                      s->w * 4);
    return out;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!RenderOffscreen()) return false;
    if (IMG_SavePNG(offscreen_->surface(), file.string().c_str()) != 0) {
        Log::Error("Screenshot not saved: " + file.string() + ": " + IMG_GetError());
        return false;
    }
    Log::Info("Screenshot saved: " + file.string());
    return true;
}

}  // namespace engine
