/*
 * Draws a text block by fetching its layout and copying a cached texture for each segment,
 * coloured through SDL's texture modulation so that a new colour needs no new rendering. Texture
 * creates those textures on demand, keyed by size, outline and text. Textures and layouts age by
 * the same frame counter, so EndFrame belongs once after each frame's drawing.
 */
#include "engine/render/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::string Key(int size, int outline, const std::string& text) {
    return std::to_string(size) + '|' + std::to_string(outline) + '|' + text;
}

}  // namespace

// The painter has to be destroyed before its renderer, because SDL_DestroyRenderer frees the
// renderer's textures as well.
TextPainter::~TextPainter() {
    for (auto& [k, g] : textures_)
        if (g.texture) SDL_DestroyTexture(g.texture);
}

// A failed render is stored as an entry without a texture, so it is not retried while it stays in
// use. Callers get null and skip that piece.
TextPainter::Glyphs* TextPainter::Texture(int size, int outline, const std::string& text) {
    std::string key = Key(size, outline, text);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        Glyphs g;
        if (TTF_Font* font = fonts_.Get(size, outline)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                g.texture = SDL_CreateTextureFromSurface(renderer_, s);
                g.w = s->w;
                g.h = s->h;
                SDL_FreeSurface(s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = textures_.emplace(std::move(key), g).first;
    }
    it->second.lastUsed = layouts_.frame();
    return it->second.texture ? &it->second : nullptr;
}

void TextPainter::Draw(const TextBlock& block, const Letterbox& box) {
    const int size = FontCache::ClampSize(block.pixelSize);
    TTF_Font* font = fonts_.Get(size);
    if (!font) return;
    const TextLayout& layout = layouts_.Get(block, size, font);
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    const float height = lineSkip * static_cast<float>(layout.lines.size());
    // The align factor shares out the spare height: two 30-pixel lines in a 100-pixel box at 0.5
    // start 20 below its top.
    float y = block.box.y + (block.box.h - height) * block.align.y;
    const int outline = block.outlinePixels;

    for (const auto& line : layout.lines) {
        float x = block.box.x + (block.box.w - line.width) * block.align.x;
        for (const auto& seg : line.segments) {
            Vec4 c = seg.color * block.tint;
            if (c.a <= 0.f || seg.text.empty()) continue;
            if (outline > 0) {
                if (Glyphs* o = Texture(size, outline, seg.text)) {
                    // Only the tint's alpha reaches the outline, so it fades with the block but
                    // keeps its own colour.
                    Vec4 oc = block.outlineColor * Vec4(1.f, 1.f, 1.f, block.tint.a);
                    SDL_SetTextureColorMod(o->texture, Byte(oc.r), Byte(oc.g), Byte(oc.b));
                    SDL_SetTextureAlphaMod(o->texture, Byte(oc.a));
                    // Shifted up and left by the outline width so that the larger outlined
                    // rendering sits around the face, which is drawn over it next.
                    Vec2 p = box.ToWindow({x + seg.x - outline, y - outline});
                    SDL_FRect dst{p.x, p.y, o->w * box.scale, o->h * box.scale};
                    SDL_RenderCopyF(renderer_, o->texture, nullptr, &dst);
                }
            }
            if (Glyphs* g = Texture(size, 0, seg.text)) {
                SDL_SetTextureColorMod(g->texture, Byte(c.r), Byte(c.g), Byte(c.b));
                SDL_SetTextureAlphaMod(g->texture, Byte(c.a));
                Vec2 p = box.ToWindow({x + seg.x, y});
                SDL_FRect dst{p.x, p.y, g->w * box.scale, g->h * box.scale};
                SDL_RenderCopyF(renderer_, g->texture, nullptr, &dst);
            }
        }
        y += lineSkip;
    }
}

void TextPainter::EndFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (layouts_.frame() - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes last because it advances the frame counter that the loop above compares against.
    layouts_.EndFrame();
}

}  // namespace engine
