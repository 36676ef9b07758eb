/*
 * Draws a frame in fixed layers: bar colour, clear colour, scene triangles, world labels, then
 * interface items in list order, each over the ones before. Points arrive in raster coordinates of
 * the logical screen and pass through the Letterbox to output pixels. One vertex buffer is reused
 * for the scene batch and the interface items, and the clip is set anew for each item drawn.
 * Off-screen targets differ only in owning the surface their renderer draws into.
 */
#include "engine/render/sdl/SdlTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui/LabelBlock.h"
#include "engine/render/ui/RasterSanity.h"

namespace engine {

namespace {

// 0.5 gives 127.5, which rounds to 128; values outside 0 to 1 are clamped.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(const Vec4& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

using Sanity = RasterSanity;

const SDL_Color kLetterboxColor{24, 20, 18, 255};

}  // namespace

// A null surface is fine for a window: unique_ptr does not call its deleter on null.
SdlTarget::SdlTarget(SDL_Renderer* renderer, SDL_Surface* surface, const RenderSettings& settings)
    : surface_(surface, SDL_FreeSurface),
      renderer_(renderer, SDL_DestroyRenderer),
      settings_(settings),
      fonts_(settings.fontPath, settings.fontFace),
      pictures_(renderer),
      text_(renderer, fonts_) {}

std::unique_ptr<SdlTarget> SdlTarget::Offscreen(const RenderSettings& settings, std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("off-screen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        error = std::string("software renderer: ") + SDL_GetError();
        // No SdlTarget owns the surface yet, so it is freed by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlTarget>(r, surface, settings);
}

void SdlTarget::SetClip(bool clipped, const RasterRect& clip, const Letterbox& box) {
    const Letterbox::PixelRect p = box.ClipToWindow(clipped, clip.x, clip.y, clip.w, clip.h);
    SDL_Rect r{p.x, p.y, p.w, p.h};
    SDL_RenderSetClipRect(renderer_.get(), &r);
}

void SdlTarget::Draw(const SceneDrawList& scene, const UiDrawList& ui, const Letterbox& box) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
    // Clears the whole output to the bar colour; the fill below then covers just the logical
    // screen.
    SDL_RenderClear(renderer_.get());
    SDL_Color bg = ToSdl(settings_.clearColor);
    SDL_SetRenderDrawColor(renderer_.get(), bg.r, bg.g, bg.b, 255);
    Vec2 o = box.ToWindow({0.f, 0.f}), e = box.ToWindow(box.logical);
    SDL_FRect screen{o.x, o.y, e.x - o.x, e.y - o.y};
    SDL_RenderFillRectF(renderer_.get(), &screen);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    // Scene triangles may reach past the screen edges, so this clip keeps them off the bars.
    SetClip(false, {}, box);

    // The whole 3D part is one batch: the triangles are already in painter's order.
    vertices_.clear();
    vertices_.reserve(scene.triangles.size() * 3);
    for (const auto& t : scene.triangles)
        for (int i = 0; i < 3; ++i) {
            Vec2 p = box.ToWindow(t.points[static_cast<size_t>(i)]);
            vertices_.push_back({{p.x, p.y}, ToSdl(t.colors[static_cast<size_t>(i)]), {0.f, 0.f}});
        }
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_.get(), nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);

    for (const auto& label : scene.labels) {
        if (!Sanity::Sane(label.center)) continue;
        text_.Draw(LabelBlock(label), box);
    }

    for (const auto& item : ui) {
        // An item whose clip fails the check is dropped rather than drawn unclipped.
        if (item.clipped && !Sanity::Sane(item.clip)) continue;
        SetClip(item.clipped, item.clip, box);
        if (item.kind == UiDrawItem::Kind::Text) {
            if (Sanity::Sane(item.text.box)) text_.Draw(item.text, box);
            continue;
        }
        if (!Sanity::Sane(item)) continue;
        // A null texture, from an empty name or a failed load, makes SDL draw with the vertex
        // colours alone.
        SDL_Texture* tex = item.picture.empty() ? nullptr : pictures_.Texture(item.picture, item.gray);
        vertices_.clear();
        for (const auto& v : item.vertices) {
            Vec2 p = box.ToWindow(v.position);
            vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        // With a null index pointer SDL would take the vertices in sequence as triangles, so empty
        // lists are skipped.
        if (vertices_.empty() || item.indices.empty()) continue;
        SDL_RenderGeometry(renderer_.get(), tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           item.indices.data(), static_cast<int>(item.indices.size()));
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    text_.EndFrame();
}

}  // namespace engine
