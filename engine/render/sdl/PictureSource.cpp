/*
 * Looks a picture up in the asset manager first, then in its own decoded map, and decodes the file
 * last.
 */
#include "engine/render/sdl/PictureSource.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Picture> PictureSource::Find(const std::string& address) {
    if (auto held = AssetManager::Held<Picture>(address)) return held;
    if (auto it = decoded_.find(address); it != decoded_.end()) return it->second;
    std::shared_ptr<Picture> pic;
    auto file = AssetAddress::Resolve(AssetManager::root(), address, AssetKind::Picture);
    std::string error;
    if (file) pic = Picture::Decode(address, *file, error);
    if (!pic) Log::Warning("Picture not drawn: " + address + (error.empty() ? " (not found)" : ": " + error));
    // Null is kept as well, which stops repeated decoding and logging; a copy the manager holds
    // later still wins.
    decoded_[address] = pic;
    return pic;
}

}  // namespace engine

namespace engine {

std::vector<uint8_t> PictureSource::Gray(std::vector<uint8_t> px) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // The weights add up to 1000, so white stays 255 and pure red becomes 76245 / 1000 = 76.
        auto l = static_cast<uint8_t>((px[i] * 299 + px[i + 1] * 587 + px[i + 2] * 114) / 1000);
        px[i] = px[i + 1] = px[i + 2] = l;
    }
    return px;
}

}  // namespace engine
