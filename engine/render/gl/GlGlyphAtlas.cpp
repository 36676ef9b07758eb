/*
 * Draws glyphs with SDL_ttf when they are first asked for and keeps them in GL textures. Get looks
 * in the map, and on a miss renders the glyph, has Place find room for it and uploads the pixels
 * there. Only the newest page takes new glyphs. The GL context must be current for a miss and for
 * the destructor.
 */
#include "engine/render/gl/GlGlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlGlyphAtlas::~GlGlyphAtlas() {
    if (!pages_.empty()) glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

// Gives the upper left corner of a free w by h area, or false when it could not fit even an empty
// page. With the pen at x 1000, a width of 30 passes 1024, so a row 40 high starting at y 0 is
// closed and the next starts at 41.
bool GlGlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty() && penX_ + w > kPageSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (pages_.empty() || penY_ + h > kPageSize) {
        GLuint page = 0;
        glGenTextures(1, &page);
        glBindTexture(GL_TEXTURE_2D, page);
        // Cleared so that the gaps between glyphs are transparent when linear filtering reads
        // across a glyph's edge.
        std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pages_.push_back(page);
        penX_ = penY_ = rowHeight_ = 0;
    }
    x = penX_;
    y = penY_;
    // The spare pixel keeps linear filtering from picking up the neighbouring glyph.
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

const GlGlyphAtlas::Glyph& GlGlyphAtlas::Get(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    g.left = std::min(0, minx);
    SDL_Surface* raw =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    int x = 0, y = 0;
    if (s && s->w > 0 && s->h > 0 && Place(s->w, s->h, x, y)) {
        // A surface's pitch can be wider than its pixels, so the rows are packed tightly to match
        // what glTexSubImage2D reads.
        std::vector<uint8_t> rows(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
        for (int r = 0; r < s->h; ++r)
            std::memcpy(rows.data() + static_cast<size_t>(r) * static_cast<size_t>(s->w) * 4,
                        static_cast<const uint8_t*>(s->pixels) +
                            static_cast<size_t>(r) * static_cast<size_t>(s->pitch),
                        static_cast<size_t>(s->w) * 4);
        g.page = pages_.back();
        glBindTexture(GL_TEXTURE_2D, g.page);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, s->w, s->h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        g.width = s->w;
        g.height = s->h;
        const float page = static_cast<float>(kPageSize);
        g.uv0 = {static_cast<float>(x) / page, static_cast<float>(y) / page};
        g.uv1 = {static_cast<float>(x + s->w) / page, static_cast<float>(y + s->h) / page};
    }
    if (s) SDL_FreeSurface(s);
    // Glyphs without a picture are stored too, with page 0, so they are not rendered again. The
    // reference stays valid as the map grows, since unordered_map does not move its elements.
    return glyphs_.emplace(codePoint, g).first->second;
}

}  // namespace engine
