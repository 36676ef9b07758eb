#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/foundation/helper/AwardData.h"

namespace game {

// The shared helpers that read or change the player record: the random gift, level awards, owned suits,
// the clothes collection's egg stages and the daily tasks' feathers. GameHelper holds the ones that need
// only the tables. Main thread only.
class PlayerHelper {
  public:
    // A random clothes piece of the random pool that the player does not own, else 188 gold. Grants nothing.
    static AwardData GetRandomAwardData();
    // Grants the award configured for the level (its loop level's past the last level); false when none.
    static bool GetLevelAward(int32_t level);

    // Suits all of whose parts the player owns, in table order.
    static std::vector<int32_t> GetHasSuitIds();
    // (owned, total) parts of a suit.
    static std::pair<int32_t, int32_t> GetSuitPro(int32_t suitId);
    // Eggs the collection stage needs on its own; 10 when the stages are not configured.
    static int32_t GetEggColletNeedNum(int32_t index);
    // The sum of the feathers of those task rows; a missing row adds 0.
    static int32_t GetTasksFeatherNum(const std::vector<int32_t>& taskIds);

    // Lets the player record open the award pop-up, dialogs and the platform record through GameHelper.
    static void InstallPlayerHooks();
    // Forgets the random clothes pool (engine reset).
    static void ResetState();

  private:
    static void EnsureResetHandler();

    // Ids of the clothes rows in the random pool, in table order; built once per run.
    static inline std::optional<std::vector<int32_t>> _randomClothes;
};

}  // namespace game
