/*
 * Holds id and weight pairs and draws one by weight; Weights keeps the order of the entries, so a
 * drawn index fits both.
 */
#include "game/home/skin/SkinDrawPool.h"

#include <algorithm>

#include "game/foundation/common/util/Tools.h"
#include "game/foundation/config/ConfigManager.h"

namespace game {

void SkinDrawPool::Add(int32_t id, int32_t weight) {
    if (!ConfigManager::Ins().paramToAward(id)) return;
    if (std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e.first == id; })) return;
    entries_.emplace_back(id, weight);
}

std::vector<int32_t> SkinDrawPool::Weights() const {
    std::vector<int32_t> w;
    for (const auto& e : entries_) w.push_back(e.second);
    return w;
}

std::optional<int32_t> SkinDrawPool::Draw() const {
    const int idx = Tools::GetWeightedRandomIndex(Weights());
    // An index outside the entries means no pick; with two entries, index 1 gives the second id.
    if (idx < 0 || static_cast<size_t>(idx) >= entries_.size()) return std::nullopt;
    return entries_[static_cast<size_t>(idx)].first;
}

}  // namespace game
