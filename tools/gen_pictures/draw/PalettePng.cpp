/*
 * Reduces a canvas to at most 256 colours and writes it through SDL_image. Pixels become bytes,
 * similar ones are grouped under a shared key, and each group's average becomes a palette entry
 * that the 8-bit surface refers to by index.
 */
#include "tools/gen_pictures/draw/PalettePng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace pictures {
namespace {

using Rgba = std::array<uint8_t, 4>;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Every fully transparent pixel is one colour, whatever its channels.
uint64_t KeyOf(const Rgba& c, int shift) {
    if (c[3] == 0) return 0;
    const auto q = [shift](uint8_t v) { return uint64_t(v >> shift); };
    // The added 1 keeps a visible colour from sharing key 0 with the transparent pixels.
    return 1 + ((q(c[0]) << 24) | (q(c[1]) << 16) | (q(c[2]) << 8) | q(c[3]));
}

}  // namespace

bool PalettePng::Save(const Canvas& canvas, const std::filesystem::path& file, std::string& error) {
    const int w = canvas.width(), h = canvas.height();
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour& c = canvas.At(x, y);
            const uint8_t a = Byte(c.a);
            pixels.push_back(a == 0 ? Rgba{0, 0, 0, 0} : Rgba{Byte(c.r), Byte(c.g), Byte(c.b), a});
        }
    // Coarsen the channels until the colours fit one palette; each entry is the mean of its pixels.
    int shift = 0;
    std::map<uint64_t, size_t> index;
    // Each round drops one more low bit: at shift 4, 200 and 207 both become 12. It ends by shift
    // 7 at the latest, where 16 visible keys and the transparent one remain.
    for (;; ++shift) {
        index.clear();
        for (const Rgba& p : pixels) index.emplace(KeyOf(p, shift), 0);
        if (index.size() <= 256) break;
    }
    size_t next = 0;
    // The map is sorted, so transparency, if present, takes slot 0. Slots stop at 255 and so fit
    // the byte stored in ids.
    for (auto& [key, slot] : index) slot = next++;
    std::vector<std::array<double, 5>> sums(index.size(), {0, 0, 0, 0, 0});
    std::vector<uint8_t> ids;
    ids.reserve(pixels.size());
    for (const Rgba& p : pixels) {
        const size_t slot = index.at(KeyOf(p, shift));
        ids.push_back(static_cast<uint8_t>(slot));
        // Alpha is averaged along with the colour, so soft edges keep their translucency.
        for (int k = 0; k < 4; ++k) sums[slot][k] += p[k];
        sums[slot][4] += 1;
    }
    std::vector<SDL_Color> palette;
    for (const auto& s : sums) {
        const auto mean = [&](int k) {
            return static_cast<uint8_t>(std::lround(s[k] / std::max(1.0, s[4])));
        };
        palette.push_back({mean(0), mean(1), mean(2), mean(3)});
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // A palette of just the colours used keeps the PLTE and tRNS chunks short.
    SDL_Palette* own = SDL_AllocPalette(static_cast<int>(palette.size()));
    SDL_SetPaletteColors(own, palette.data(), 0, static_cast<int>(palette.size()));
    SDL_SetSurfacePalette(surface, own);
    // The surface holds its own reference to the palette, so this only gives up ours.
    SDL_FreePalette(own);
    auto* dst = static_cast<uint8_t*>(surface->pixels);
    // Copied row by row because SDL may pad rows, making pitch larger than w.
    for (int y = 0; y < h; ++y) std::copy_n(&ids[static_cast<size_t>(y * w)], w, dst + y * surface->pitch);
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace pictures
