/*
 * Turns collection states into sort keys and egg counts into what the egg bar shows, without
 * keeping any state. Both sort values are meant for descending order and pack their criteria into
 * decimal digits, the most important one highest.
 */
#include "game/home/collect/CollectRules.h"

#include <algorithm>

#include "game/shared/helper/PlayerHelper.h"

namespace game {

int32_t CollectRules::SubTabPart(int32_t subTab) {
    switch (subTab) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 4;
        case 5:
            // Sub-tabs 5 and 6 map crosswise to parts 6 and 5, so a sub-tab number can't be used
            // as a part.
            return 6;  // dance
        case 6:
            return 5;  // circle
        default:
            return 0;
    }
}

int32_t CollectRules::PieceSortValue(int32_t state, int32_t part, bool allParts) {
    // With parts 1 to 10 the part term stays below 100000, so state decides first: state 1, part 3
    // gives 370003 on the all-parts tab, ahead of state 2, part 1 with 290001.
    const int32_t weight = state == 1 ? 300000 : state == 2 ? 200000 : 100000;
    return weight + (allParts ? (10 - part) * 10000 + part : part);
}

int32_t CollectRules::SuitSortValue(int32_t suitId, int32_t state, int32_t owned) {
    // Holds its order while ids stay below 10000 and owned below 10. Suit 1001 in state 1 with 4
    // pieces gives 241001.
    return suitId + 100000 * (state + 1) + 10000 * owned;
}

CollectRules::EggBar CollectRules::EggBarOf(const std::vector<std::vector<int32_t>>& stages, int32_t stage,
                                            int32_t eggs) {
    EggBar bar;
    if (stages.empty()) return bar;
    const auto count = static_cast<int32_t>(stages.size());
    if (stage >= 0 && stage < count) {
        // With a need of 30 and 12 eggs, fill is 0.4, numbers "12/30" and ask 18; at 30 eggs ready
        // is set and ask is 0.
        const int32_t need = PlayerHelper::GetEggColletNeedNum(stage);
        bar.fill = need > 0 ? std::clamp(static_cast<float>(eggs) / static_cast<float>(need), 0.f, 1.f) : 1.f;
        bar.ready = eggs >= need;
        bar.numbers = std::to_string(eggs) + "/" + std::to_string(need);
        bar.ask = std::max(need - eggs, 0);
        bar.awardStage = stage;
        return bar;
    }
    // A stage outside the list counts as finished. The last need is added to the eggs, so 5 eggs
    // after a last need of 30 read "35/30".
    const int32_t last = PlayerHelper::GetEggColletNeedNum(count - 1);
    bar.finished = true;
    bar.fill = 1.f;
    bar.numbers = std::to_string(eggs + last) + "/" + std::to_string(last);
    bar.awardStage = count - 1;
    return bar;
}

}  // namespace game
