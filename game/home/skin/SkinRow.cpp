/*
 * Brings the skin and trail tables into one row form and supplies the lock text and the display
 * order. Ownership and choice are read from the player record at sorting time and not stored in
 * the rows.
 */
#include "game/home/skin/SkinRow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/player/model/UserModel.h"

namespace game {

std::vector<SkinRow> SkinRow::Listed(bool isAnimal) {
    std::vector<SkinRow> rows;
    auto& cm = ConfigManager::Ins();
    if (isAnimal) {
        for (const auto& [key, row] : cm.GetAnimalConfig())
            if (row->isLook == 1) rows.push_back({true, row->animalId, row->name, row->access});
    } else {
        for (const auto& [key, row] : cm.GetTrailingConfig())
            if (row->isLook == 1) rows.push_back({false, row->trailingId, row->name, row->access});
    }
    return rows;
}

std::string SkinRow::LockText(const std::vector<int32_t>& access) {
    if (access.empty()) return "";
    switch (access[0]) {
        case 1:
            // The value is one above the level named in the text: access {1, 12} reads as level
            // 11.
            return access.size() > 1 ? engine::FormatText("通关{0}关获得", {std::to_string(access[1] - 1)})
                                     : "";
        case 2:
            return "签到获得";
        case 3:
            return "抽取获得";
        case 4:
            return "收藏有礼获得";
        case 5:
            return "挑战兑换";
        case 6:
            return "挑战限时兑换";
        default:
            return "";
    }
}

// For id 5 the key is 9995 locked, 19995 owned and 39995 chosen and owned. The groups stay apart
// as long as ids lie between 0 and 9999.
int32_t SkinRow::SortKey(int32_t id, bool chosen, bool owned) {
    return ((chosen ? 2 : 0) + (owned ? 1 : 0) + 1) * 10000 - id;
}

void SkinRow::Sort(std::vector<SkinRow>& rows) {
    const UserModel& um = UserModel::Ins();
    auto key = [&](const SkinRow& r) {
        const auto& chosen = r.isAnimal ? um.useAnimal() : um.useTrailing();
        const bool isChosen = std::find(chosen.begin(), chosen.end(), r.id) != chosen.end();
        return SortKey(r.id, isChosen, um.getItem(r.id) > 0);
    };
    // Rows with equal keys keep their earlier order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const SkinRow& a, const SkinRow& b) { return key(a) > key(b); });
}

}  // namespace game
