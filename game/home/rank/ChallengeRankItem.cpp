/*
 * Gives the shared rank row its leaderboard wording and numbering. ScrollCellIndex stores the tab
 * type, then fills the row, and NumText picks the unit from that type.
 */
#include "game/home/rank/ChallengeRankItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace game {

void ChallengeRankItem::ReadFields(const engine::FieldReader& f) {
    RankItem::ReadFields(f);
    itemType = f.Get<int>("itemType", itemType);
}

std::string ChallengeRankItem::NumText(int num) const {
    return engine::FormatText("{0}{1}", {std::to_string(num), itemType != 0 ? "次" : "关"});
}

// Ranks 1 to 3 without a medal image hide the label and stop here; other cases go to the base row.
void ChallengeRankItem::setRank(int rank) {
    if (!rankLab) return;
    if (rank >= 1 && rank <= 3 && !rankIcon) {
        rankLab->gameObject()->SetActive(false);
        return;
    }
    RankItem::setRank(rank);
}

void ChallengeRankItem::setHead(const std::string& avatar) { ShowHead(headIcon.get(), avatar, isMe); }

void ChallengeRankItem::ScrollCellIndex(int index, const tavik::PersonRankData& entry, int type) {
    // Set ahead of setData, so that a count formatted during the fill already has this row's unit.
    itemType = type;
    setData(entry, index + 4);
}

VANDRA_REGISTER_COMPONENT(ChallengeRankItem, "ChallengeRankItem")

}  // namespace game
