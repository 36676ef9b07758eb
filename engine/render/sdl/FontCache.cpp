/*
 * Opens one font per clamped size and outline pair, keeps it until destruction, and stops trying
 * after the first failure.
 */
#include "engine/render/sdl/FontCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

int FontCache::ClampSize(float pixelSize) {
    // Written as a negation so that NaN also takes this branch.
    if (!(pixelSize > 0.f)) return kMinSize;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

TTF_Font* FontCache::Get(int pixelSize, int outline) {
    // One failure covers every size, even those already open.
    if (failed_) return nullptr;
    // Clamping comes before the key is made, so requests for 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    outline = std::clamp(outline, 0, pixelSize);
    auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("Font library failed to start: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixelSize, face_);
    if (!font) {
        Log::Error("Font not opened: " + path_ + ": " + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is state of the font object itself, which is why each width has its own entry.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

}  // namespace engine
