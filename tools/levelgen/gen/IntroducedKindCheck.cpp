/*
 * Cross-checks the loaded level and mechanism tables so that a level introducing a kind shows the
 * same number on its board as in its dialog. Disagreements walks the level rows and reports
 * mismatches as text, while AgreeingIds lists mechanism ids that would pass the same comparison.
 * Both read the shared ConfigManager and keep no state of their own.
 */
#include "tools/levelgen/gen/IntroducedKindCheck.h"

#include <algorithm>

#include "game/foundation/config/ConfigManager.h"

namespace levelgen {

std::vector<std::string> IntroducedKindCheck::Disagreements(const LayoutGeese& geese) {
    std::vector<std::string> out;
    auto& cm = game::ConfigManager::Ins();
    auto levels = cm.getConfig<game::ConfigLevel>();
    if (!levels) return out;
    for (const auto& [key, row] : levels->data()) {
        // Zero or a negative number means the row introduces no kind.
        if (row->mechanism <= 0) continue;
        const auto told = cm.MovableTypeCfg(row->mechanism);
        if (!told) continue;
        for (const int32_t layoutId : {row->invokeId, row->dynamicsLevel}) {
            // Layout ids of zero or below are never passed to the lookup.
            const std::vector<game::MovableData>* list = layoutId > 0 ? geese(layoutId) : nullptr;
            if (!list) continue;
            for (const auto& g : *list) {
                const auto m = g.typeID != 0 ? cm.MovableTypeCfg(g.typeID) : nullptr;
                // Geese of other kinds may carry a different number.
                if (!m || m->gooseType != row->mechanism || m->typeValue == told->typeValue) continue;
                out.push_back("level " + std::to_string(row->level) + " introduces kind " +
                              std::to_string(row->mechanism) + " with " + std::to_string(told->typeValue) +
                              ", but layout " + std::to_string(layoutId) + " holds mechanism " +
                              std::to_string(g.typeID) + " with " + std::to_string(m->typeValue) +
                              " on cell " + g.index);
            }
        }
    }
    return out;
}

std::vector<int32_t> IntroducedKindCheck::AgreeingIds(int32_t kind) {
    std::vector<int32_t> ids;
    auto table = game::ConfigManager::Ins().getConfig<game::ConfigMechanism>();
    if (!table) return ids;
    const auto told = game::ConfigManager::Ins().MovableTypeCfg(kind);
    for (const auto& [key, row] : table->data())
        if (row->gooseType == kind && row->id > 9 && (!told || row->typeValue == told->typeValue))
            ids.push_back(row->id);
    // Sorting makes the result independent of the table's iteration order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace levelgen
