/*
 * Takes a snapshot of the player's remaining challenge tries and turns it into the mark and the
 * texts shown in dialogs. Today copies the values, so a snapshot does not follow later changes and
 * has to be taken again.
 */
#include "game/challenge/model/ChallengeTries.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

ChallengeTries ChallengeTries::Today() {
    ChallengeTries t;
    if (auto* day = UserModel::Ins().challengeDayData()) {
        // Stored values come from the preferences file; their sum is kept in range.
        t.left = static_cast<int32_t>(std::clamp<int64_t>(int64_t{day->freeNum} + day->extraNum,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
        t.shares = day->shareNum;
    }
    // Filled in even without a challenge day; it stays 0 when the public configuration is missing.
    if (auto pub = ConfigManager::Ins().publicData()) t.daily = pub->challengeNum;
    return t;
}

ChallengeTries::Mark ChallengeTries::mark() const {
    // A negative sum counts as no tries left.
    if (left > 0) return Mark::None;
    return shares > 0 ? Mark::Share : Mark::Video;
}

std::string ChallengeTries::Text() const {
    return engine::FormatText("今日免费{0}/{1}次", {std::to_string(left), std::to_string(daily)});
}

std::string ChallengeTries::EntryText() const {
    return engine::FormatText("今日免费：{0}/{1}", {std::to_string(left), std::to_string(daily)});
}

}  // namespace game
