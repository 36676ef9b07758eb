/*
 * Fits text into a box and paints it centred on a Canvas with SDL_ttf. Open must succeed first,
 * since it sets the file that FontAt opens sizes from; fonts are then cached by size until the
 * destructor. DrawFitted asks Fit for the lines and size, and DrawLine renders each line and
 * blends its ink.
 */
#include "tools/gen_pictures/draw/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace pictures {
namespace {

constexpr int kMinSize = 8;
constexpr float kLineGap = 1.12f;

// Splits UTF-8 by its lead bytes, so that Fit never breaks a line inside a character. A stray
// continuation byte counts as one piece, and substr shortens a sequence cut off at the end.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

TextPainter::~TextPainter() {
    // The cache owns its fonts, so the painter has to be destroyed before SDL_ttf is shut down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

bool TextPainter::Open(const std::string& fontFile, std::string& error) {
    if (!std::filesystem::is_regular_file(fontFile)) {
        error = "no font file " + fontFile;
        return false;
    }
    file_ = fontFile;
    // Opening one size now reports an unusable font here rather than at the first drawing; the
    // font stays cached.
    if (!FontAt(16)) {
        error = std::string("cannot open font: ") + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextPainter::FontAt(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    if (!font) return nullptr;
    // The synthetic bold keeps strokes readable on small badges.
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[size] = font;
    return font;
}

int TextPainter::WidthOf(const std::string& text, int size) {
    int w = 0, h = 0;
    TTF_Font* font = FontAt(size);
    // A failed measurement counts as far too wide, so Fit moves on to smaller sizes.
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 1 << 20;
    return w;
}

TextPainter::Layout TextPainter::Fit(const std::string& text, int boxW, int boxH, int maxSize) {
    const auto points = CodePoints(text);
    std::vector<std::vector<std::string>> choices{{text}};
    if (points.size() >= 4) {
        // After a mark of punctuation inside the text, else in the middle.
        size_t half = (points.size() + 1) / 2;
        static const std::vector<std::string> marks = {"，", "。", "！", "？", "、", "：", "；"};
        // The first and last characters are skipped so that neither line is empty or a lone
        // leading mark. There is no break, so the last mark found wins and stays at the end of
        // line one. Without marks, 5 characters split into 3 and 2.
        for (size_t i = 1; i + 1 < points.size(); ++i)
            if (std::find(marks.begin(), marks.end(), points[i]) != marks.end()) half = i + 1;
        std::string a, b;
        for (size_t i = 0; i < points.size(); ++i) (i < half ? a : b) += points[i];
        choices.push_back({a, b});
    }
    Layout best;
    for (const auto& lines : choices) {
        int size = maxSize;
        // Size 8 is the floor and is accepted untested, so very long text can still run past the
        // box.
        for (; size > kMinSize; --size) {
            const float height = float(size) * kLineGap * float(lines.size());
            bool fits = height <= float(boxH);
            for (const auto& line : lines) fits = fits && WidthOf(line, size) <= boxW;
            if (fits) break;
        }
        // One line is tried first and preferred: if it fits at 20, two lines need at least 25 to
        // replace it.
        const bool better = best.lines.empty() || float(size) > float(best.size) * 1.2f;
        if (better) best = {lines, size};
    }
    return best;
}

void TextPainter::DrawFitted(Canvas& canvas, const std::string& text, int x, int y, int w, int h, int maxSize,
                             const Colour& colour) {
    const Layout layout = Fit(text, w, h, maxSize);
    const float lineH = float(layout.size) * kLineGap;
    // Centres the block of lines: one line of size 12 is 13.44 high, so in a box of 36 it starts
    // 11.28 down.
    const float top = float(y) + (float(h) - lineH * float(layout.lines.size())) / 2.f;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        DrawLine(canvas, layout.lines[i], layout.size, float(x) + float(w) / 2.f,
                 top + lineH * (float(i) + 0.5f), colour);
}

void TextPainter::DrawLine(Canvas& canvas, const std::string& text, int size, float cx, float cy,
                           const Colour& colour) {
    TTF_Font* font = FontAt(size);
    if (!font || text.empty()) return;
    // Rendered in white because only the alpha is read; the colour comes in through Blend.
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) {
        std::fprintf(stderr, "cannot draw '%s': %s\n", text.c_str(), TTF_GetError());
        return;
    }
    // RGBA32 means bytes in the order R, G, B, A on any platform, which is why alpha is read at
    // offset 3.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    const auto alpha = [&](int x, int y) { return px[y * s->pitch + x * 4 + 3]; };
    // Ink bounds, so that digits and characters sit in the middle whatever the font's ascent.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y) > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // x1 is still -1 when nothing has ink, as with spaces alone.
    if (x1 >= 0) {
        // The + 1 counts the last column in full. Ink from 2 to 11 around cx = 40 gives ox = 33,
        // so it covers columns 35 to 44, evenly about 40.
        const int ox = int(cx - float(x0 + x1 + 1) / 2.f + 0.5f);
        const int oy = int(cy - float(y0 + y1 + 1) / 2.f + 0.5f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (const uint8_t a = alpha(x, y)) canvas.Blend(ox + x, oy + y, colour, float(a) / 255.f);
    }
    SDL_FreeSurface(s);
}

}  // namespace pictures
