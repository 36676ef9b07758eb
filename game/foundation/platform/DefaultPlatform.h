#pragma once
#include "game/foundation/platform/PlatformBase.h"

namespace game {

// The platform in use: answers most services itself and sends vibration to the Android side.
class DefaultPlatform : public PlatformBase {
public:
    void Share(const std::string& title, const std::string& imageUrl, Callback callback) override;
    void ShowAd(const std::string& adId, Callback callback) override;
    std::string GetPlatformName() override;
    bool IsFeatureSupported(const std::string& featureId) override;
    void GetSystemInfo() override;
    void goSideBar() override;
    void vibrate(int32_t vibrateType) override;
    void getEnterOptions() override;
    void setUserRecord(int32_t score, const std::map<std::string, engine::Json>& extra) override;
};

}  // namespace game
