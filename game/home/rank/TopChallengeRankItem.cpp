/*
 * Fills one of the top three places from a rank entry. setData is the way in and passes the count
 * and the head on to setNum and setHead, while name, tier and picture go through RankItem's shared
 * helpers.
 */
#include "game/home/rank/TopChallengeRankItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/home/RankItem.h"
#include "game/home/common/HomeUi.h"

namespace game {

void TopChallengeRankItem::ReadFields(const engine::FieldReader& f) {
    nameLab = HomeUi::Comp<engine::ui::Text>(f, "nameLab");
    levelLab = HomeUi::Comp<engine::ui::Text>(f, "levelLab");
    headIcon = HomeUi::Comp<engine::ui::Image>(f, "headIcon");
    duanIcon = HomeUi::Comp<engine::ui::Image>(f, "duanIcon");
}

void TopChallengeRankItem::setData(const tavik::PersonRankData& entry, int /*rank*/) {
    // Must come before setHead, which passes isMe on.
    isMe = RankItem::IsOwn(entry);
    RankItem::ShowName(nameLab.get(), entry);
    setNum(entry.num);
    setHead(entry.avatar);
}

// The same number feeds the text and the tier. itemType has to be set before this runs: 12 reads
// "12关" for type 0 and "12次" for others.
void TopChallengeRankItem::setNum(int num) {
    HomeUi::SetText(levelLab.get(),
                    engine::FormatText("{0}{1}", {std::to_string(num), itemType != 0 ? "次" : "关"}));
    RankItem::ShowTier(duanIcon.get(), num);
}

void TopChallengeRankItem::setHead(const std::string& avatar) {
    RankItem::ShowHead(headIcon.get(), avatar, isMe);
}

VANDRA_REGISTER_COMPONENT(TopChallengeRankItem, "TopChallengeRankItem")

}  // namespace game
