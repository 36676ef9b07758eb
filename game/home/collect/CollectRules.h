#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The numbers of the dress-up collection: sub-tab parts, sort values and the staged egg bar.
struct CollectRules {
    // The clothes part a sub-tab lists; 0 for every part.
    static int32_t SubTabPart(int32_t subTab);
    // Pieces with eggs waiting first, then collected, then not owned; on the all-parts tab lower parts first.
    static int32_t PieceSortValue(int32_t state, int32_t part, bool allParts);
    // Claimed suits first, then ready, then incomplete; more pieces owned, then higher ids first.
    static int32_t SuitSortValue(int32_t suitId, int32_t state, int32_t owned);

    // The egg bar for eggs e at stage k of the stages [[cumulative eggs, award id], ...].
    struct EggBar {
        float fill = 0.f;
        std::string numbers;     // "{e}/{need}"
        int32_t ask = 0;         // eggs still wanted in this stage (0: none asked)
        bool ready = false;      // the stage's box can be claimed
        bool finished = false;   // every stage claimed
        int32_t awardStage = 0;  // the stage whose award the cell shows
    };
    static EggBar EggBarOf(const std::vector<std::vector<int32_t>>& stages, int32_t stage, int32_t eggs);
};

}  // namespace game
