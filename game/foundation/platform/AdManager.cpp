/*
 * Passes a rewarded video request to AndroidAdAgent and its answer back to the caller. The wrapper
 * is never empty, so even a request without an action counts as pending.
 */
#include "game/foundation/platform/AdManager.h"

#include "engine/core/Log.h"
#include "game/foundation/platform/AndroidAdAgent.h"

namespace game {

AdManager& AdManager::Ins() {
    static AdManager instance;
    return instance;
}

void AdManager::ShowAd(const std::string& /*name*/, int32_t /*pos*/, std::function<void(bool)> action) {
    engine::Log::Info("Vandra播放视频");
    AndroidAdAgent::ShowRewardAd([action = std::move(action)](bool success) {
        if (action) action(success);
    });
}

}  // namespace game
