/*
 * Stands in for a host platform: sharing and ads report success inside the call, other services
 * log or do nothing, and vibration goes to AndroidAdAgent.
 */
#include "game/foundation/platform/DefaultPlatform.h"

#include "engine/core/Log.h"
#include "game/foundation/platform/AndroidAdAgent.h"

namespace game {

void DefaultPlatform::Share(const std::string& /*title*/, const std::string& /*imageUrl*/, Callback callback) {
    engine::Log::Info("分享成功");
    if (callback) callback(true);
}

void DefaultPlatform::ShowAd(const std::string& /*adId*/, Callback callback) {
    // Answers true at once without showing a video; AdManager::ShowAd is the path that reaches the
    // Android video.
    if (callback) callback(true);
}

std::string DefaultPlatform::GetPlatformName() { return "DEV"; }

bool DefaultPlatform::IsFeatureSupported(const std::string& /*featureId*/) { return false; }

void DefaultPlatform::GetSystemInfo() { engine::Log::Info("获取系统信息"); }

void DefaultPlatform::goSideBar() {}

void DefaultPlatform::vibrate(int32_t vibrateType) {
    // Kinds other than 1 and 2 are ignored.
    if (vibrateType == 1)
        AndroidAdAgent::shortVibrator();
    else if (vibrateType == 2)
        AndroidAdAgent::longVibrator();
}

void DefaultPlatform::getEnterOptions() { engine::Log::Info("获取启动参数"); }

void DefaultPlatform::setUserRecord(int32_t /*score*/, const std::map<std::string, engine::Json>& /*extra*/) {}

}  // namespace game
