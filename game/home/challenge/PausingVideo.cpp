/*
 * Requests a video from AdManager and settles its answer once, through a flag shared with the
 * callback.
 */
#include "game/home/challenge/PausingVideo.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/foundation/platform/AdManager.h"
#include "game/level/data/GameDataMng.h"
#include "game/player/report/ReportManager.h"

namespace game {

void PausingVideo::Show(const std::string& placement, engine::Component* owner,
                        std::function<void()> onSuccess) {
    ReportManager::Ins().adRequest(placement);
    // Held by shared_ptr because a std::function may be copied: copies of the callback then see
    // the same flag, where a plain captured bool would be separate in each.
    auto answered = std::make_shared<bool>(false);
    AdManager::Ins().ShowAd(placement, 0,
                            [answered, placement, self = engine::Ref<engine::Component>(owner),
                             onSuccess = std::move(onSuccess)](bool success) {
                                if (*answered) {
                                    engine::Log::Warning("视频结果重复, 已忽略: " + placement);
                                    return;
                                }
                                *answered = true;
                                // Stands before the success test because a failed video returns on
                                // the next line and must resume too.
                                GameDataMng::Ins().setIsPause(false);
                                if (!success) return;
                                ReportManager::Ins().adSuccess(placement);
                                if (self && onSuccess) onSuccess();
                            });
}

}  // namespace game
