/*
 * Builds each text layout once and finds it again by a key of size, wrap width and the runs' text
 * and colour.
 */
#include "engine/render/sdl/TextLayoutCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The reference survives later insertions and stays valid until EndFrame drops the entry.
const TextLayout& TextLayoutCache::Get(const TextBlock& block, int size, TTF_Font* font) {
    // Unwrapped blocks use width 0, so they share an entry whatever their box measures.
    std::string key = std::to_string(size) + '|' + std::to_string(block.wrap ? block.box.w : 0.f);
    for (const auto& r : block.runs) {
        key += '\x1f';
        key += r.text;
        key += '\x1e';
        for (int i = 0; i < 4; ++i)
            key +=
                std::to_string(static_cast<int>(std::lround(std::clamp(r.color[i], 0.f, 1.f) * 255.f))) + ',';
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        auto measure = [font](const std::string& s) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.f;
            return static_cast<float>(w);
        };
        Entry e{TextLayout::Build(block.runs, block.wrap ? block.box.w : 0.f, measure), 0};
        it = layouts_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

void TextLayoutCache::EndFrame() {
    // An entry last used in frame 10 survives the end of frame 130 and goes at the end of 131.
    std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    ++frame_;
}

}  // namespace engine
