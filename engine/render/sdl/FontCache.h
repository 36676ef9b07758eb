#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace engine {

// The interface font opened at each pixel size (and outline width) asked for. A font that cannot be opened
// is logged once; text then draws as nothing.
class FontCache {
public:
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 256;

    FontCache(std::string path, int face) : path_(std::move(path)), face_(face) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font cannot be opened. Sizes are clamped to [kMinSize, kMaxSize].
    TTF_Font* Get(int pixelSize, int outline = 0);
    static int ClampSize(float pixelSize);

private:
    std::string path_;
    int face_;
    bool failed_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
