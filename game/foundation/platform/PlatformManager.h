#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/platform/PlatformBase.h"

namespace game {

// Holds the platform in use and forwards the platform services to it. One per run, kept across scene loads.
class PlatformManager : public engine::Component {
public:
    // Where share pictures live; "__URL__" in a configured picture address is replaced by it.
    static inline std::string shareResourceBase = "https://static.vandra.example/mp/projects/lumo/share/";

    // The registered manager; made on a new object "PlatformManager" when there is none.
    static PlatformManager* Instance();
    PlatformBase* CurrentPlatform();

    // Shares a random configured title and picture.
    void Share(PlatformBase::Callback callback);
    void ShowAd(const std::string& adId, PlatformBase::Callback callback);
    std::string GetPlatformName();
    bool IsFeatureSupported(const std::string& featureId);
    void GetSystemInfo();
    void goSideBar();
    void vibrate(int32_t vibrateType);
    void getEnterOptions();
    void setUserRecord(int32_t score, const std::map<std::string, engine::Json>& extra);

    // (title, picture) drawn from GameData::shareConfig; both empty without titles.
    static std::pair<std::string, std::string> GetShareInfo();

protected:
    void Awake() override;

private:
    static inline engine::Ref<PlatformManager> _instance;
    std::unique_ptr<PlatformBase> _platform;
};

}  // namespace game
