/*
 * Finds a completed suit by tallying worn clothes per suit and comparing each tally with the
 * suit's part count, and tells which slots have a basic piece that means empty.
 */
#include <algorithm>
#include <vector>

#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"

namespace game {

int32_t GameHelper::GetWearSuitId(const std::vector<int32_t>& ids) {
    auto& cm = ConfigManager::Ins();
    // Suits in the order they were first counted, with their worn parts.
    std::vector<std::pair<int32_t, int32_t>> counts;
    // Each id adds one to its suit, so the list should name a part once. With three parts worn of
    // a four-part suit, 3 >= 4 fails and the search goes on.
    for (int32_t id : ids) {
        const int32_t suitId = cm.getClothToSuitId(id);
        if (suitId <= 0) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == suitId; });
        if (it == counts.end())
            counts.emplace_back(suitId, 1);
        else
            ++it->second;
    }
    for (const auto& [suitId, count] : counts) {
        auto suit = cm.getSuitCfgById(suitId);
        if (suit && count >= static_cast<int32_t>(suit->param.size())) return suitId;
    }
    return 0;
}

bool GameHelper::IsClothNullBasicType(ClothesType tp) {
    return tp == ClothesType::hat || tp == ClothesType::cloth || tp == ClothesType::shoe || tp == ClothesType::bag;
}

}  // namespace game
