#pragma once
#include <SDL2/SDL_ttf.h>

#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

// The glyphs of one font at one size (and outline) packed into texture pages as they are first asked
// for: white on clear, tinted when drawn. Pages fill row by row; a full page opens the next.
class GlGlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;

    struct Glyph {
        GLuint page = 0;  // none for a glyph with nothing to draw
        Vec2 uv0{0.f}, uv1{0.f};
        int width = 0, height = 0;
        int advance = 0;
        int left = 0;  // how far the glyph's picture starts left of the pen (negative minx), else 0
    };

    explicit GlGlyphAtlas(TTF_Font* font) : font_(font) {}
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    const Glyph& Get(char32_t codePoint);
    TTF_Font* font() const { return font_; }
    size_t pageCount() const { return pages_.size(); }

  private:
    bool Place(int w, int h, int& x, int& y);

    TTF_Font* font_;
    std::vector<GLuint> pages_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
