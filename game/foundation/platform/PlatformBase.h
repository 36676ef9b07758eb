/*
 * Sets the interface between PlatformManager, which forwards the game's calls, and the platform
 * that carries them out. Share and ShowAd report through a callback that may run before the call
 * returns, as DefaultPlatform does.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Json.h"

namespace game {

// The services a host platform could offer the game, in slot order.
class PlatformBase {
public:
    using Callback = std::function<void(bool)>;

    virtual ~PlatformBase() = default;
    virtual void Share(const std::string& title, const std::string& imageUrl, Callback callback) = 0;
    virtual void ShowAd(const std::string& adId, Callback callback) = 0;
    virtual std::string GetPlatformName() = 0;
    virtual bool IsFeatureSupported(const std::string& featureId) = 0;
    virtual void GetSystemInfo() = 0;
    virtual void goSideBar() = 0;
    // 1 short, 2 long.
    virtual void vibrate(int32_t vibrateType) = 0;
    virtual void getEnterOptions() = 0;
    // GameHelper passes the player's level as the score and its rank tier in extra under "duan".
    virtual void setUserRecord(int32_t score, const std::map<std::string, engine::Json>& extra) = 0;
};

}  // namespace game
