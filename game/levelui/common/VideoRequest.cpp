/*
 * Ties a video's answer to the pause flag, the reports and the grant, with the state of a request
 * held in its callback's captures.
 */
#include "game/levelui/common/VideoRequest.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/foundation/platform/AdManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/report/ReportManager.h"

namespace game {

void VideoRequest::Show(const std::string& placement, engine::Component* dialog, std::function<void()> grant) {
    // Read before the request is announced, because announcing pauses the level and would hide the
    // earlier state.
    const bool wasPaused = GameDataMng::Ins().IsPause();
    ReportManager::Ins().adRequest(placement);
    // Shared rather than captured as a plain bool, so that copies of the callback all see the same
    // flag.
    auto answered = std::make_shared<bool>(false);
    AdManager::Ins().ShowAd(placement, 0, [answered, placement, wasPaused, owner = engine::Ref<engine::Component>(dialog),
                                           grant = std::move(grant)](bool success) {
        if (*answered) {
            engine::Log::Warning("视频结果重复, 已忽略: " + placement);
            return;
        }
        *answered = true;
        // A level that was running goes on; one that was paused stays so only while the dialog
        // exists, since a closed dialog can no longer lift the pause.
        if (!success) {
            // The dialog stays up, and so does the pause it holds; nothing behind it runs on.
            GameDataMng::Ins().setIsPause(wasPaused && owner);
            return;
        }
        GameDataMng::Ins().setIsPause(false);
        ReportManager::Ins().adSuccess(placement);
        if (!owner) {
            engine::Log::Warning("视频返回时界面已关闭, 不再发放: " + placement);
            return;
        }
        if (grant) grant();
    });
}

}  // namespace game
