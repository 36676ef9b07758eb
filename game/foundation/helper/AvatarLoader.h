#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {
class Picture;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

// Downloads a player's head picture into an image. Only http and https addresses are fetched, within a
// size cap and a time-out, and the reply must decode as a picture of sensible size; anything else keeps
// the image hidden and logs why. A decoded head is held under its address, so every image showing it
// draws the same picture.
class AvatarLoader {
  public:
    static constexpr size_t kMaxBytes = 1024 * 1024;
    static constexpr long long kMaxPixels = 2048LL * 2048LL;
    // Seconds for the whole download; tests shorten it.
    static inline double timeoutSeconds = 10.0;

    static void Load(engine::ui::Image* image, const std::string& url);
    // Forgets the held heads (engine reset).
    static void Clear();

    // Empty when the address may be fetched, else the reason.
    static std::string RefusedAddress(const std::string& url);

  private:
    static void Show(engine::ui::Image* image, const std::string& url,
                     std::shared_ptr<engine::Picture> picture);

    static inline std::map<std::string, std::shared_ptr<engine::Picture>> _heads;
};

}  // namespace game
