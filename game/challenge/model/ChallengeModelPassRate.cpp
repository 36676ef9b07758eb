/*
 * Simulates a pass rate that starts the day at a drawn value and drifts at two-hour steps. The day
 * of the month, the step reached and the clamped rate are stored together, so repeated calls
 * within one step give the same answer and a later call draws just the steps passed since.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/WallClock.h"
#include "game/challenge/model/ChallengeModel.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/common/util/ConstantFun.h"
#include "game/foundation/config/ConfigManager.h"

namespace game {

namespace {

constexpr int64_t kDaySeconds = 86400;

struct LocalNow {
    int hour;
    int dayOfMonth;
};

LocalNow LocalClock() {
    const auto& clock = engine::WallClock::Get();
    const int64_t utc = clock.NowSeconds();
    const int64_t local = utc + clock.LocalOffsetSeconds(utc);
    int64_t days = local / kDaySeconds;
    int64_t secs = local % kDaySeconds;
    // Division truncates toward zero, so a negative local time has to be floored by hand: -1
    // becomes day -1, second 86399, hour 23.
    if (secs < 0) {
        secs += kDaySeconds;
        days -= 1;
    }
    return {static_cast<int>(secs / 3600), engine::CivilFromDays(days).day};
}

// A whole number in [lo, hi] with even odds; a missing or inverted configured range is read sensibly.
int64_t DrawStart(const std::vector<int32_t>& range) {
    int64_t lo = range.empty() ? 0 : range[0];
    int64_t hi = range.size() < 2 ? lo : range[1];
    if (lo > hi) std::swap(lo, hi);
    // The cap leaves room for the + 1 below, which would overflow int on the widest ranges.
    const int64_t span = std::min<int64_t>(hi - lo, std::numeric_limits<int>::max() - 1);
    return lo + ConstantFun::GetRandom(0, static_cast<int>(span) + 1);
}

int32_t Clamp100(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 100)); }

}  // namespace

int32_t ChallengeModel::GetChallengePassRate() {
    const LocalNow now = LocalClock();
    if (now.hour < 7) return 0;

    auto stored = DataManager::Instance().GetData<std::vector<int32_t>>(LocalKey::ChallengePassRate, {0, 0, 0});
    stored.resize(3, 0);
    const bool sameDay = stored[0] == now.dayOfMonth;
    // Steps run 0..8 in a day; a damaged value must not turn into billions of draws.
    int64_t step = std::clamp<int64_t>(stored[1], 0, 9);
    int64_t rate = stored[2];
    if (!sameDay) {
        auto cfg = ConfigManager::Ins().publicData();
        rate = DrawStart(cfg ? cfg->challengeRate : std::vector<int32_t>{});
        step = 0;
    }

    // Hour 7 gives step 0, hour 8 step 1 and hour 23 step 8. At hour 13 the step is 3: a first
    // call that day makes three draws, while a stored step of 2 leaves one.
    const int f = (now.hour - 6) / 2;
    int32_t answer;
    if (now.hour - 6 < 2 || step == f) {
        answer = Clamp100(rate);
        if (sameDay) return answer;
    } else {
        for (int64_t i = step; i < f; ++i) rate += ConstantFun::GetRandom(-1, 4);
        answer = Clamp100(rate);
    }
    DataManager::Instance().SetData(LocalKey::ChallengePassRate, std::vector<int32_t>{now.dayOfMonth, f, answer});
    return answer;
}

}  // namespace game
