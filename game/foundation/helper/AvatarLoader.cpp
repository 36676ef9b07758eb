/*
 * Shows a picture from a web address on an interface image, or hides the image's node when that
 * fails. Load answers from the shared _heads cache if it can; otherwise it checks the address,
 * sends a request, and checks and decodes the reply before Show. Only pictures that passed every
 * check enter the cache, which an engine reset empties.
 */
#include "game/foundation/helper/AvatarLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetManager.h"
#include "engine/assets/Picture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/graphics/Image.h"

namespace game {
namespace {

// The address is cut to 200 characters so that a very long one cannot flood the log.
void Hide(engine::ui::Image* image, const std::string& url, const std::string& why) {
    image->gameObject()->SetActive(false);
    engine::Log::Warning("头像加载失败: " + url.substr(0, 200) + ", " + why);
}

// The static flag keeps repeated loads from adding the same handler again.
void EnsureResetHandler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddResetHandler([] { AvatarLoader::Clear(); });
}

}  // namespace

// Answers an empty string for an accepted address, else the reason.
std::string AvatarLoader::RefusedAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    if (!web) return "only http and https addresses are fetched";
    if (url.size() > 2048) return "the address is too long";
    // Read as unsigned, so bytes above 0x7F count as 128 to 255 and pass instead of comparing as
    // negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return "the address holds blanks or control characters";
    return {};
}

void AvatarLoader::Load(engine::ui::Image* image, const std::string& url) {
    if (!image) return;
    if (url.empty()) {
        image->gameObject()->SetActive(false);
        return;
    }
    EnsureResetHandler();
    if (auto it = _heads.find(url); it != _heads.end()) {
        Show(image, url, it->second);
        return;
    }
    if (std::string refused = RefusedAddress(url); !refused.empty()) {
        Hide(image, url, refused);
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    request.maxBodyBytes = kMaxBytes;
    // A redirect could lead anywhere (another scheme, a local file): the first answer is the one judged.
    request.followRedirects = false;
    // The reply comes later, when the image may be destroyed; the handle then reads null and the
    // reply is dropped uncached.
    engine::Ref<engine::ui::Image> ref(image);
    engine::HttpClient::Get().Send(std::move(request), [ref, url](const engine::HttpResponse& response) {
        engine::ui::Image* img = ref.get();
        if (!img) return;
        if (!response.error.empty()) return Hide(img, url, response.error);
        // With redirects off, a 302 reply ends here as a failure.
        if (response.status < 200 || response.status > 299)
            return Hide(img, url, "HTTP status " + std::to_string(response.status));
        if (response.body.size() > kMaxBytes) return Hide(img, url, "reply body too large");
        std::string error;
        auto picture = engine::Picture::DecodeBytes(url, response.body, error);
        if (!picture) return Hide(img, url, error);
        // Widened before multiplying: 100000 x 100000 is 10,000,000,000, which would overflow a
        // 32-bit int.
        if (picture->width() <= 0 || picture->height() <= 0 ||
            static_cast<long long>(picture->width()) * picture->height() > kMaxPixels)
            return Hide(img, url,
                        "picture too large: " + std::to_string(picture->width()) + "x" +
                            std::to_string(picture->height()));
        // Stored first, since the move in the next statement empties the local pointer.
        _heads[url] = picture;
        Show(img, url, std::move(picture));
    });
}

void AvatarLoader::Show(engine::ui::Image* image, const std::string& url,
                        std::shared_ptr<engine::Picture> picture) {
    // Held by the asset manager under its address, which is what the image names and drawing finds.
    engine::AssetManager::Adopt(url, std::move(picture));
    image->setSprite(url);
    // Undoes an earlier failure or empty address, which left the node inactive.
    image->gameObject()->SetActive(true);
}

// Drops only the cache's own share of each picture; other holders keep theirs.
void AvatarLoader::Clear() { _heads.clear(); }

}  // namespace game
