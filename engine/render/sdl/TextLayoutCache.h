#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/ui/TextLayout.h"
#include "engine/render/ui/UiDrawList.h"

namespace engine {

// Layouts of text blocks measured with the interface font, kept while they are used; entries unused for
// a while are dropped at the end of a frame.
class TextLayoutCache {
  public:
    // Frames an unused entry is kept.
    static constexpr uint64_t kKeepFrames = 120;

    const TextLayout& Get(const TextBlock& block, int size, TTF_Font* font);
    void EndFrame();
    uint64_t frame() const { return frame_; }

  private:
    struct Entry {
        TextLayout layout;
        uint64_t lastUsed = 0;
    };
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> layouts_;
};

}  // namespace engine
