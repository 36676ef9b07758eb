/*
 * Keeps one platform manager object alive and forwards the game's service calls to the platform
 * behind it. Both are made on first use: Instance creates the object, CurrentPlatform the
 * platform. Sharing adds a step of its own, drawing a random title and picture from the share
 * settings.
 */
#include "game/foundation/platform/PlatformManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ShareConfig.h"
#include "game/foundation/platform/DefaultPlatform.h"

namespace game {

using engine::GameObject;

PlatformManager* PlatformManager::Instance() {
    // When the stored reference gives null, a new object is built, so callers should ask here each
    // time instead of keeping the pointer.
    if (auto* m = _instance.get()) return m;
    auto* obj = GameObject::Create("PlatformManager");
    auto* made = obj->AddComponent<PlatformManager>();
    // Awake registers it; an object made while awakening is held back still answers at once.
    if (!_instance) _instance = made;
    return _instance.get();
}

void PlatformManager::Awake() {
    // A second manager removes its own object and returns before touching _instance, so the first
    // one stays in charge.
    if (auto* other = _instance.get(); other && other != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Has to come before the use of _platform below, which is null until this call creates it.
    CurrentPlatform();
    engine::Log::Info("VANDRA使用默认平台");
    _platform->GetSystemInfo();
}

PlatformBase* PlatformManager::CurrentPlatform() {
    // The forwarding methods go through here rather than through _platform, so they work even if
    // Awake has not run yet.
    if (!_platform) _platform = std::make_unique<DefaultPlatform>();
    return _platform.get();
}

void PlatformManager::Share(PlatformBase::Callback callback) {
    auto [title, picture] = GetShareInfo();
    CurrentPlatform()->Share(title, picture, std::move(callback));
}

void PlatformManager::ShowAd(const std::string& adId, PlatformBase::Callback callback) {
    CurrentPlatform()->ShowAd(adId, std::move(callback));
}

std::string PlatformManager::GetPlatformName() { return CurrentPlatform()->GetPlatformName(); }

bool PlatformManager::IsFeatureSupported(const std::string& featureId) {
    return CurrentPlatform()->IsFeatureSupported(featureId);
}

void PlatformManager::GetSystemInfo() { CurrentPlatform()->GetSystemInfo(); }
void PlatformManager::goSideBar() { CurrentPlatform()->goSideBar(); }
void PlatformManager::vibrate(int32_t vibrateType) { CurrentPlatform()->vibrate(vibrateType); }
void PlatformManager::getEnterOptions() { CurrentPlatform()->getEnterOptions(); }

void PlatformManager::setUserRecord(int32_t score, const std::map<std::string, engine::Json>& extra) {
    CurrentPlatform()->setUserRecord(score, extra);
}

std::pair<std::string, std::string> PlatformManager::GetShareInfo() {
    static const std::vector<std::string> none;
    const auto& config = GameData::shareConfig;
    const auto& titles = config ? config->title : none;
    const auto& pictures = config ? config->imageUrl : none;
    // Without a title nothing is shared from the settings, even when pictures are listed.
    if (titles.empty()) return {"", ""};

    // Used directly as an index, so it relies on Range leaving out its upper bound: three titles
    // give 0, 1 or 2.
    const int i = engine::Random::Range(0, static_cast<int>(titles.size()));
    std::string picture;
    if (!pictures.empty()) {
        // Lists of equal length are read as pairs, so title 2 goes with picture 2. With three
        // titles and five pictures the picture is drawn on its own.
        const int p = pictures.size() == titles.size() ? i : engine::Random::Range(0, static_cast<int>(pictures.size()));
        picture = pictures[static_cast<size_t>(p)];
    }
    static const std::string marker = "__URL__";
    // The search resumes behind the inserted base address, not at its start, so a base that itself
    // held the marker could not make the loop run forever.
    for (size_t at = picture.find(marker); at != std::string::npos; at = picture.find(marker, at + shareResourceBase.size()))
        picture.replace(at, marker.size(), shareResourceBase);
    return {titles[static_cast<size_t>(i)], picture};
}

}  // namespace game

using game::PlatformManager;
VANDRA_REGISTER_COMPONENT(PlatformManager, "PlatformManager")
